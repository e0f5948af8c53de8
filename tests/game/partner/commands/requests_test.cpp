/*
 * Runs the actions by which a level script asks things of the partner, inside small state machines
 * written as text. The usual machine passes a checkpoint and then enters the state with the
 * request; the state it reaches next tells the outcome. That is the one named by an event, the
 * following state if there is nothing to wait for, or the checkpoint again after a failure.
 * Several tests first make the AI busy, broken or unwilling, to show that a request does not hang.
 */
#include <gmock/gmock.h>

#include "game/partner/errand_room.h"
#include "support/hearing.h"
#include "support/matchers.h"

using namespace test;

namespace {

/// "Start" goes on to "Check", which is the checkpoint and waits for GO; "Ask" runs the request.
engine::Ref<engine::LevelFsm> Requester(ErrandRoom& room, std::string_view request) {
  // RPABeginAction stores the name of its state, "Check", in RPACheckPoint, and a failed request
  // goes back there. Doubled braces are literal ones for Format. Withdraw starts out true, which
  // the test of the stale flag relies on.
  const auto level = room.Level(
      engine::Format(
          "Start: {{on: {{GO: Check}}}}, Check: {{do: [RPABeginAction], on: {{GO: Ask}}}}, "
          "Ask: {{do: [{0}], next: Finished}}, Finished: {{}}, Done: {{}}, Yes: {{}}, No: {{}}, Cancel: {{}}",
          request),
      "string RPACheckPoint: '', bool Withdraw: true");
  // The first GO leads from Start to Check and the second from Check to Ask. Events act at once,
  // so the request has been entered when this returns; whatever should hinder it has to be set up
  // earlier.
  level->SendEvent("GO");
  level->SendEvent("GO");
  return level;
}

void Refuse(ErrandRoom& room) {
  // Both settings are needed: an AI that is merely disabled still accepts commands and keeps them
  // waiting.
  room.AI().SetAcceptCommandOnDisable(false);
  room.Lirra().SetAIEnabled(false);
}

}  // namespace

TEST(PartnerRequests, PushAfterTheirDelayAndSucceedWithTheLastCommand) {
  ErrandRoom room;
  const auto level =
      Requester(room, R"(RequestPartnerChainAction: {DelayTime: 1.5, WaitChain: true, SucceededEvent: Done,
      Actions: [{ActionName: Rest, WaitActionTime: 1}, {ActionName: Go, MoveTarget: $Right, GoalRadius: 0.1},
                {ActionName: Bow, ArrivedAnimTrigger: Bow}]})");
  room.Run(1.45s);
  // The request is pushed at 1.5 s, so nothing runs at 1.45 s. Rest then lasts from 1.5 s to 2.5 s
  // and is still current at 2.45 s.
  EXPECT_TRUE(room.AI().IsIdle());
  room.Run(1s);
  EXPECT_EQ(room.AI().GetCurrentCommandName(), "-Rest");
  ASSERT_TRUE(room.RunUntil([&] { return room.Plays("bow"); }));
  // The bow is the last command and still plays, so the success event must not have been sent yet.
  EXPECT_EQ(level->ActiveStateName(), "Ask");
  EXPECT_TRUE(room.Reaches(level, "Done"));
  EXPECT_THAT(room.Body().Position(), IsNear({2.5f, 0, 0.5f}, 0.15f));
}

TEST(PartnerRequests, NeverWaitForEverOnACommandThatWillNotRun) {
  // The walk to the island cannot arrive. A request that joins this chain by name stands behind
  // the failure and is dropped without a callback, so it has to notice this in another way.
  const auto behind_a_failure = [](ErrandRoom& room) {
    room.AI().PushChain("Joint", {room.WalkTo("Island")});
  };
  const auto while_busy = [](ErrandRoom& room) {
    room.Push(room.WaitFor(60));
    room.Step();
  };
  // The wait of 60 s runs and Joint waits behind it. The request has time to join Joint before the
  // urgent command arrives, which takes the second and last place and pushes Joint out.
  const auto trimmed_later = [&](ErrandRoom& room) {
    while_busy(room);
    room.AI().PushChain("Joint", {room.WaitFor(1)});
    room.AI().CallAfter(1, [&room] {
      const auto urgent = room.WaitFor(1);
      urgent->Priority = 100;
      room.Push(urgent);
    });
  };
  const char* const action =
      "RequestPartnerAction: {ChainName: Joint, WaitAction: true, SucceededEvent: Done}";
  const char* const question = "PartnerDialogAction: {ChainName: Joint, YesEvent: Yes, CancelEvent: Cancel}";
  // Check means a return to the checkpoint and Cancel the cancel event of a question. Finished is
  // for requests with nothing to wait for: one that does not wait for its action, and a chain
  // without any. A refusal leads to Check even without waiting and after a delay.
  const struct {
    std::function<void(ErrandRoom&)> Before;
    const char* Request;
    const char* Outcome;
  } cases[] = {
      {[](ErrandRoom&) {},
       "RequestPartnerAction: {WaitAction: true, Action: {MoveTarget: $Island, GoalRadius: 0.1}}", "Check"},
      {behind_a_failure, action, "Check"},
      {trimmed_later, action, "Check"},
      {Refuse, action, "Check"},
      {Refuse, "RequestPartnerAction: {DelayTime: 0.5}", "Check"},
      {while_busy,
       "RequestPartnerChainAction: {WaitChain: true, Actions: [{ExpireConditionType: Time, "
       "ExpireConditionParam: '1'}]}",
       "Check"},
      {behind_a_failure, question, "Cancel"},
      {trimmed_later, question, "Cancel"},
      {Refuse, question, "Cancel"},
      {while_busy, "RequestPartnerAction: {}", "Finished"},
      {while_busy, "RequestPartnerChainAction: {WaitChain: true}", "Finished"},
  };
  for (const auto& [before, request, outcome] : cases) {
    SCOPED_TRACE(request);
    ErrandRoom room;
    // Has to come first, because Requester starts the request straight away.
    before(room);
    EXPECT_TRUE(room.Reaches(Requester(room, request), outcome));
  }
}

TEST(PartnerRequests, ARefusalOnEntryGoesRoundOnceAFrame) {
  ErrandRoom room;
  Refuse(room);
  const auto level = room.Level(
      "Start: {do: [AddInt: {variable: $Tries, value: 1}, RequestPartnerAction: {WaitAction: true, "
      "SucceededEvent: Done}]}, Done: {}",
      "int Tries: 0");
  const int32_t& tries = *level->Variables().Find<int32_t>("Tries");
  // The machine has entered its state before this line, so the count is taken relative to the
  // entries so far.
  const int32_t before = tries;
  room.Step(10);
  // Ten frames must give exactly ten new entries: more would mean going round within a frame,
  // fewer that the retry has stalled. With no checkpoint set, a refused request returns to the
  // start state, here the very state that asks.
  EXPECT_EQ(tries, before + 10);
  EXPECT_TRUE(room.Log().Has("が設定されてない。スタートステート Start へ遷移する。"));
  room.Lirra().SetAIEnabled(true);
  EXPECT_TRUE(room.Reaches(level, "Done"));
}

TEST(PartnerRequests, MakeAMissingCheckpointAndClearIt) {
  ErrandRoom room;
  const auto level = room.Level("Mark: {do: [RPABeginAction], on: {GO: Clear}}, Clear: {do: [RPAEndAction]}");
  EXPECT_TRUE(room.Log().Has("Fsm変数「RPACheckPoint」がないので、作成する"));
  // The level declares no variables, so the action creates the one it needs and stores the name of
  // the current state.
  EXPECT_EQ(*level->Variables().Find<std::string>("RPACheckPoint"), "Mark");
  level->SendEvent("GO");
  EXPECT_EQ(*level->Variables().Find<std::string>("RPACheckPoint"), "");
}

TEST(PartnerRequests, AllFinishWithoutAPartner) {
  // No partner is loaded, so waiting for a command would last for ever. The state must finish all
  // the same, within 0.2 s even with the delay of 0.1 s.
  TestGame game;
  game.Load(R"(
- name: Level
  components:
    - LevelFsm:
        states:
          Asking:
            do:
              - RequestPartnerAction: {WaitAction: true}
              - RequestPartnerChainAction: {DelayTime: 0.1, WaitChain: true, Actions: [{}]}
              - PartnerDialogAction
              - WarpPartner
              - WarpPartner: .
              - PartnerForceIdle
              - PartnerSetModelBinding: Ending
            next: Done
          Done: {})");
  game.Run(0.2s);
  EXPECT_EQ(game.Find<engine::LevelFsm>("Level")->ActiveStateName(), "Done");
  EXPECT_EQ(game.Log().Complaints().size(), 5);
}

TEST(PartnerRequests, WarpHerOntoTheirTarget) {
  ErrandRoom room;
  room.Level("Warping: {do: [WarpPartner: $Left]}");
  room.Run(1s);
  EXPECT_THAT(room.Body().Position(), IsNear({-2.5f, 0, 0.5f}));
  EXPECT_THAT(room.Body().Rotation(), IsTurnedAs(engine::Euler(0, 120, 0)));
}

TEST(PartnerDialogAction, PointsWithTheNearerHand) {
  // Only Right calls for the right hand; the island and a missing object both give the left pose.
  for (const auto& [target, pose] : {std::pair("$Right", "dialogLoopR"),
                                     {"$Left", "dialogLoopL"},
                                     {"$Island", "dialogLoopL"},
                                     {"null", "dialogLoopL"}}) {
    ErrandRoom room;
    Requester(room, engine::Format("PartnerDialogAction: {{ReferenceObject: {0}}}", target));
    EXPECT_TRUE(room.RunUntil([&] { return room.Plays(pose); }, 2s)) << target;
  }
}

TEST(PartnerDialogAction, CanIgnoreAnAnswerThatLeadsNowhere) {
  ErrandRoom room;
  const auto level = Requester(room, R"(PartnerDialogAction: {ReferenceObject: $Left, TimeoutSec: 0,
      IsWaitForValidEvents: true, YesEvent: Yes, YesVoiceId: VoiceYes02})");
  User user(room);
  user.LookAt(room.Lirra().NeckTransform()->Position());
  room.Run(2s);
  user.ShakeHead();
  room.Run(12s);
  // The shake has no event and is ignored because of IsWaitForValidEvents. With TimeoutSec at 0
  // there is no time limit, so after 14 s the question still stands and can take the nod.
  EXPECT_TRUE(room.Plays("dialogLoopL"));
  user.Nod();
  EXPECT_THAT(PlayingSounds(), testing::Contains(testing::HasSubstr("VoiceYes02")));
  EXPECT_TRUE(room.Reaches(level, "Yes", 2s));
}

TEST(PartnerDialogAction, TakesEachAnswerThatHasAnEventAndSpeaksOnlyForThose) {
  // Both rows answer with a shake of the head. In the first it has an event, so the voice is heard
  // and the level goes to No. In the second it has none: the question ends, the level moves on to
  // Finished, and the voice line stays silent although it is set.
  const struct {
    const char* Settings;
    const char* Outcome;
  } cases[] = {
      {"IsWaitForValidEvents: true, YesEvent: Yes, NoEvent: No, NoVoiceId: VoiceNo02", "No"},
      {"YesEvent: Yes, NoVoiceId: VoiceNo02", "Finished"},
  };
  for (const auto& [settings, outcome] : cases) {
    SCOPED_TRACE(settings);
    ErrandRoom room;
    const auto level = Requester(
        room,
        engine::Format("PartnerDialogAction: {{ReferenceObject: $Left, TimeoutSec: 0, {0}}}", settings));
    User user(room);
    user.LookAt(room.Lirra().NeckTransform()->Position());
    ASSERT_TRUE(room.RunUntil([&] { return room.Plays("dialogLoopL"); }, 4s));
    user.ShakeHead();
    const bool has_event = std::string_view(outcome) == "No";
    const auto hears_no = testing::Matches(testing::Contains(testing::HasSubstr("VoiceNo02")));
    // Without an event this listens for the full second, as silence can be shown only by waiting.
    EXPECT_EQ(room.RunUntil([&] { return hears_no(PlayingSounds()); }, 1s), has_event);
    EXPECT_TRUE(room.Reaches(level, outcome, 3s));
  }
}

TEST(PartnerDialogAction, IsWithdrawnByItsFlagButNotByAStaleOne) {
  ErrandRoom room;
  const auto level = Requester(
      room, "PartnerDialogAction: {ReferenceObject: $Left, CancelFlag: $Withdraw, CancelEvent: Cancel}");
  // Withdraw has been true since before the question began, and that must not cancel it; setting
  // it during the question does.
  EXPECT_FALSE(room.Reaches(level, "Cancel", 5s));
  level->Variables().Set("Withdraw", true);
  EXPECT_TRUE(room.Reaches(level, "Cancel", 2s));
}

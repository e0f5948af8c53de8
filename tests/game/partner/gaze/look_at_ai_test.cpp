/*
 * Tests how requests for the partner's gaze compete, and how the winner begins, ends and moves her
 * body. Ask puts a request into the pool, a step of the game lets the arbitration choose, and the
 * checks read the IK target's name, the request's own state or the callbacks noted in Events.
 * Since the choice falls in a step, a test can still change a request's fields after Ask has
 * returned. PushWait keeps her command queue busy for the cases in which a turn or walk has to
 * wait or is turned away.
 */
#include <gmock/gmock.h>

#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/gaze_room.h"
#include "game/partner/gaze/partner_look_at_request.h"
#include "support/allocations.h"

namespace {

using namespace game;
using namespace test;
using testing::ElementsAre;
using Condition = PartnerLookAtRequest::ActiveCondition;
using Action = PartnerLookAtRequest::ActionType;
using Vision = PartnerLookAtRequest::VisionMode;

class Arbitration : public testing::Test, public GazeRoom {
 protected:
  // The end of the world would cancel the active request, after Events has gone.
  ~Arbitration() override { Gaze->Reset(); }

  /// A request for an object, which notes its callbacks in Events.
  std::shared_ptr<PartnerLookAtRequest> Ask(const std::string& name, int32_t level = 0,
                                            PartnerLookAtRequest::ConditionList conditions = {{}}) {
    auto request =
        PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Interest, Game.Find(name), {}, level);
    // The default argument {{}} is a list of one default condition. An empty list is something
    // else: with it a request can never activate.
    request->ActiveConditions = std::make_shared<PartnerLookAtRequest::ConditionList>(std::move(conditions));
    // The inner lambda holds copies of the name and the event, because the callbacks run long
    // after Ask has returned.
    const auto note = [this, name](const char* event) {
      return [this, name, event](const LookAtAI::Request&) { Events.push_back(name + event); };
    };
    request->OnBeginLookAt = note(" begins");
    request->OnEndLookAt = note(" ends");
    request->OnCancelled = note(" is cancelled");
    Gaze->RequestLookAt(request);
    return request;
  }

  void PushWait(int32_t priority) {
    const auto command = std::make_shared<PartnerCommandGeneric>();
    command->Priority = priority;
    command->ActionType = PartnerCommandGeneric::ArrivedActionType::Wait;
    command->WaitTime = 5;
    Lirra->AI()->PushChain("", {command});
  }

  std::vector<std::string> Events;
};

TEST_F(Arbitration, RanksByKindThenLevelThenAge) {
  Ask("Ahead", 10);
  Ask("Left", 10);
  Game.Step();
  EXPECT_EQ(LookedAt(), "Ahead") << "a tie stays with the earlier entry";
  Game.Step();
  EXPECT_EQ(LookedAt(), "Ahead") << "and does not displace the active request";

  // All three requests have level 10. Two that arrive together go to the earlier one, but one that
  // arrives later beats the active one.
  Ask("Behind", 10);
  Game.Step();
  EXPECT_EQ(LookedAt(), "Behind") << "a newer request wins";

  // Kind comes before level: the Command at level 0 beats the Interest at level 100.
  Ask("Ahead", 100);
  Ask("Floor", 0)->Type = LookAtRequestType::Command;
  Game.Step(2);
  EXPECT_EQ(LookedAt(), "Floor");
}

TEST_F(Arbitration, TellsEachRequestHowItEnded) {
  const auto first = Ask("Ahead", 1);
  Game.Step();
  // Left, at level 2, displaces Ahead, at level 1, which is told that it ended but not that it was
  // cancelled. The two at level 0 stay in the pool.
  const auto second = Ask("Left", 2), waiting = Ask("Behind", 0), withdrawn = Ask("Floor", 0);
  Game.Step();
  EXPECT_THAT(Events, ElementsAre("Ahead begins", "Ahead ends", "Left begins"));
  EXPECT_FALSE(first->IsActiveNow());

  Events.clear();
  // Three ways out of the pool: a waiting request that expires reports nothing, a waiting one that
  // is cancelled reports only that, and the active one reports the cancel and then its end.
  withdrawn->IsExpired = true;
  Gaze->CancelRequest(waiting, false);
  Gaze->CancelRequest(second, false);
  EXPECT_TRUE(Gaze->IsRequestActive(second)) << "until the late update";
  Game.Step(2);
  EXPECT_THAT(Events, ElementsAre("Behind is cancelled", "Left is cancelled", "Left ends"));
  EXPECT_TRUE(Gaze->IsIdle()) << "the loser does not come back by itself";
  EXPECT_EQ(LookedAt(), "");
}

TEST_F(Arbitration, AClearMeantForTheOldRequestSparesTheNewOne) {
  const auto old = Ask("Ahead");
  Game.Step();
  // Cancelling the active request takes effect only in the late update. Left is asked for before
  // that, so the pending clear has to apply to the old request alone.
  Gaze->CancelRequest(old, false);
  const auto next = Ask("Left");
  Game.Step(2);
  EXPECT_TRUE(Gaze->IsRequestActive(next));
}

TEST_F(Arbitration, HoldsTheLookAfterAnExpiryButNotAfterACancel) {
  // Gives the look 2 s to settle, ends it, and reads the head's weight 1 s later, halfway through
  // the 2 s of ContinueTime. The second argument of CancelRequest decides whether that time is
  // granted: with true the weight stays above 0.9, with false it falls below 0.3.
  const auto head_weight_after = [this](const std::function<void(const LookAtAI::Request&)>& end) {
    const auto request = Ask("Left");
    request->ContinueTime = 2;
    Game.Run(2s);
    end(request);
    Game.Run(1s);
    EXPECT_TRUE(Gaze->IsIdle());
    return Lirra->IK()->GetSmoothLookAt().CurrentWeight().Head;
  };
  EXPECT_GT(head_weight_after([](const auto& request) { request->IsExpired = true; }), 0.9f);
  EXPECT_GT(head_weight_after([this](const auto& request) { Gaze->CancelRequest(request, true); }), 0.9f);
  EXPECT_LT(head_weight_after([this](const auto& request) { Gaze->CancelRequest(request, false); }), 0.3f);
}

TEST_F(Arbitration, KeepsItsPoolWhileDisabledAndDropsItSilentlyOnReset) {
  Ask("Ahead", 2);
  Ask("Left", 1);
  Game.Step();
  Gaze->SetEnabled(false);
  // At level 3 this would beat both pooled requests, so its absence from Events shows as well that
  // it was refused.
  EXPECT_FALSE(Gaze->IsRequestPooled(Ask("Behind", 3)));
  Game.Step(2);
  EXPECT_EQ(LookedAt(), "");

  Gaze->SetEnabled(true);
  // Left has outlasted the disabled spell in the pool and wins with level 1 against 0. The Reset
  // then drops it without a callback, so Events stops at "Left begins".
  Ask("Floor", 0);
  Game.Step();
  Gaze->Reset();
  Game.Step(2);
  EXPECT_THAT(Events, ElementsAre("Ahead begins", "Ahead is cancelled", "Ahead ends", "Left begins"));
  EXPECT_EQ(LookedAt(), "");
}

TEST_F(Arbitration, SeesAHalfCircleWhateverTheHeight) {
  float angle = 0;
  // Exactly 90 degrees to her left still counts as seen, and angles to the left are negative. The
  // second point lies about 90.6 degrees to the right, just past the limit.
  EXPECT_TRUE(Gaze->IsWithinVision({-1, 50, 0}, angle));
  EXPECT_NEAR(angle, -90, 1e-3f);
  EXPECT_FALSE(Gaze->IsWithinVision({1, 0, -0.01f}, angle));
  EXPECT_GT(angle, 90);
}

TEST_F(Arbitration, ChoosesTheFirstConditionThatPasses) {
  const PartnerLookAtRequest::ConditionList conditions = {{.Vision = Vision::WithinVision, .Priority = 1},
                                                          {.Vision = Vision::OutOfVision, .Priority = 2}};
  const auto chosen = [](const std::shared_ptr<PartnerLookAtRequest>& request) {
    // 0 means that no condition passed, which is why the priorities in the list start at 1.
    return request->CanActivate() ? request->EffectiveActiveCondition()->Priority : 0;
  };
  EXPECT_EQ(chosen(Ask("Ahead", 0, conditions)), 1);
  const auto behind = Ask("Behind", 0, conditions);
  EXPECT_EQ(chosen(behind), 2);
  // Moves the point to look at from z = -3 to z = 1, in front of her, so the first condition
  // passes now.
  behind->Offset = {0, 0, 4};
  EXPECT_EQ(chosen(behind), 1);
  EXPECT_EQ(chosen(Ask("Ahead", 0, {conditions[1]})), 0);
  EXPECT_EQ(chosen(Ask("Ahead", 0, PartnerLookAtRequest::ConditionList())), 0);

  const auto aimless = Ask("Ahead", 0, {conditions[1]});
  // With Ahead as its target this OutOfVision condition failed above; with no target at all it
  // passes.
  aimless->Target = nullptr;
  EXPECT_EQ(chosen(aimless), 2);
}

TEST_F(Arbitration, AnIdleOnlyRequestWaitsUntilNothingHasHeldHerGazeForItsDelay) {
  const auto holder = Ask("Left", 0);
  Game.Step();
  // Level 99 would win at once against 0 but for IdleStateOnly. The delay counts from when her
  // gaze falls free, not from the request: nothing has happened 0.9 s after the cancel, and at 1.1
  // s the 1 s is over.
  Ask("Ahead", 99, {{.IdleStateOnly = true, .IdleDelay = 1}});
  Game.Run(2s);
  EXPECT_EQ(LookedAt(), "Left");
  // A pool with one active and one waiting request must be arbitrated without touching the heap.
  EXPECT_EQ(CountAllocations([this] { Game.Step(5); }), 0);

  Gaze->CancelRequest(holder, false);
  Game.Run(0.9s);
  EXPECT_EQ(LookedAt(), "");
  Game.Run(0.2s);
  EXPECT_EQ(LookedAt(), "Ahead");
}

TEST_F(Arbitration, CountsAsActiveOnlyOnceSheHasTurned) {
  const auto request = Ask("Behind", 0, {{.Action = Action::TurnTowards}});
  Game.Step(2);
  // The arbitration has already given her gaze to the request, while IsActiveNow waits for the
  // turn of some 160 degrees to finish.
  EXPECT_TRUE(Gaze->IsRequestActive(request));
  EXPECT_FALSE(request->IsActiveNow());
  ASSERT_TRUE(Game.RunUntil([&] { return request->IsActiveNow(); }));
  EXPECT_LT(AngleTo("Behind"), 6);
}

TEST_F(Arbitration, AReactionWithNoTargetOnlyLooks) {
  const auto request = Ask("Behind", 0, {{.Action = Action::MoveTowards}});
  request->Target = nullptr;
  // With nothing to walk to, no command reaches her AI, and the request counts as active without
  // waiting for her body.
  Game.Step(2);
  EXPECT_TRUE(request->IsActiveNow());
  EXPECT_TRUE(Lirra->AI()->IsIdle());
}

TEST_F(Arbitration, LetsGoWhenTheReactionIsTrimmedOrRefused) {
  PushWait(50);
  Game.Step();
  PushWait(40);
  // The turn meets a running wait of priority 50 and a queued one of 40 and is trimmed from the
  // queue. The look must end with it, or it would wait for a turn that never comes.
  Ask("Behind", 0, {{.Action = Action::TurnTowards}});
  Game.Step();
  EXPECT_TRUE(Gaze->IsIdle());

  // From here on her AI is off and takes no commands, so the walk is refused when it is pushed.
  Lirra->AI()->SetAcceptCommandOnDisable(false);
  Lirra->SetAIEnabled(false);
  Ask("Left", 0, {{.Action = Action::MoveTowards}});
  Game.Step();
  EXPECT_TRUE(Gaze->IsIdle());
  EXPECT_THAT(Events, testing::IsSupersetOf({"Behind is cancelled", "Left is cancelled"}));
}

TEST_F(Arbitration, AWaitingReactionExpiresWithItsLook) {
  PushWait(50);
  Game.Step();
  Ask("Behind", 0, {{.Action = Action::TurnTowards}});
  Game.Step(2);
  // Takes her gaze from Behind while the turn is still queued after the 5 s wait. The 9 s run well
  // past that wait, so a turn left in the queue would show in her facing.
  Ask("Left", 1);
  Game.Run(9s);
  EXPECT_LT(AngleTo("Ahead"), 1);
}

TEST_F(Arbitration, MakesAFixedTurnToThePlayersSide) {
  Seat({-3, 0, 0}, 90);
  // The target is Ahead, but this action turns her body to the player, who sits 90 degrees to her
  // left.
  Ask("Ahead", 0, {{.Action = Action::TurnTowardsPlayerFixed}});
  Game.Run(3s);
  EXPECT_LT(AngleTo("Player"), 10);
}

}  // namespace

/*
 * Drives generic commands through an ErrandRoom and checks their stages: an optional delay, the
 * walk, the turn, the motion and the end. Fields are set before the first frame that follows the
 * push, and the tests then watch Lirra's navigation, look, pose and position while time runs. The
 * later tests cover what cuts a command short or follows it: hindrances, rival commands, resets,
 * pauses and the next command of a chain.
 */
#include <gmock/gmock.h>

#include "game/frame/voice/voice_play_list_so.h"
#include "game/partner/errand_room.h"
#include "support/hearing.h"
#include "support/matchers.h"

using namespace test;
using game::PartnerModelBinding;
using Generic = game::PartnerCommandGeneric;
using Turn = Generic::ActionTurnType;

TEST(GenericAction, WaitsThenWalksThenPlaysItsMotionToTheEnd) {
  ErrandRoom room;
  const auto walk = room.WalkTo("Left");
  walk->MoveDelayTime = 1;
  walk->AnimationTrigger = "Bow";
  walk->FacialAnimationTrigger = "FaceResolve";
  walk->WarpArrivedTarget = true;
  room.Push(walk);
  room.Run(0.9s);
  // At 0.9 s the delay of 1 s still holds her in place, while the face and the look have already
  // begun; at 1.1 s she walks.
  EXPECT_FALSE(room.Lirra().LocoAgent()->IsNavigating());
  EXPECT_FALSE(room.Lirra().IsFacialIdleMotion(true));
  EXPECT_EQ(room.Lirra().IK()->GetSmoothLookAt().Target(), room.Find("Left"));
  room.Run(0.2s);
  EXPECT_TRUE(room.Lirra().LocoAgent()->IsNavigating());

  ASSERT_TRUE(room.RunUntil([&] { return room.Plays("bow"); }));
  // The tight tolerance of 0.005 goes with WarpArrivedTarget; a plain walk is checked with 0.15 in
  // the tests below.
  EXPECT_THAT(room.Body().Position(), IsNear({-2.5f, 0, 0.5f}, 0.005f));
  EXPECT_FALSE(walk->IsEnded());
  ASSERT_TRUE(room.Ends(walk));
  EXPECT_TRUE(walk->IsSucceeded() && room.Plays("Idle"));
  EXPECT_TRUE(room.ComesToRest(0.1s));
}

TEST(GenericAction, EndsFacingAsItsTurnTypeSays) {
  // Yaw is the expected final heading in degrees. Left is at (-2.5, 0, 0.5) and Right at (2.5, 0,
  // 0.5), so facing Right from Left means looking along +x, a yaw of 90. LocatorFit takes over the
  // heading of the locator itself, which is 120 for Left.
  const struct {
    Turn Type;
    const char* Goal;
    const char* TurnTarget;
    float Yaw;
  } cases[] = {
      {Turn::Target, "Left", "Right", 90},
      {Turn::LocatorFit, "Left", "Left", 120},
      {Turn::BetweenPlayerAndObject, "Left", "Right", 45 + 45},  // the player lies at 45 degrees from there
      {Turn::BetweenPlayerAndObject, "Right", "Left", -45 - 45},
      {Turn::LocatorFit, "Near", "Near", 30},
  };
  for (const auto& [type, goal, turn_target, yaw] : cases) {
    SCOPED_TRACE(engine::Format("{0} at {1}", type, goal));
    ErrandRoom room;
    const auto walk = room.WalkTo(goal);
    walk->IsHighPrecisionMode = walk->AllowShortLocomotion = true;
    walk->TurnType = type;
    walk->TurnTarget = room.Find(turn_target);
    room.Push(walk);
    room.Step(3);
    // Near is reached without navigating, yet the position and yaw checks below hold for it as
    // well.
    EXPECT_EQ(room.Lirra().LocoAgent()->IsNavigating(), goal != std::string_view("Near"));
    if (type == Turn::BetweenPlayerAndObject) {
      const auto face = game::Player::Instance()->FaceTransform();
      // The look at the player's face comes at some moment after the start, so it is awaited
      // instead of being checked in one fixed frame.
      EXPECT_TRUE(room.RunUntil([&] { return room.Lirra().IK()->GetSmoothLookAt().Target() == face; }));
    }
    ASSERT_TRUE(room.Ends(walk));
    EXPECT_THAT(room.Body().Position(), IsNear(room.Find(goal)->Position(), 0.02f));
    EXPECT_THAT(room.Body().Rotation(), IsTurnedAs(engine::Euler(0, yaw, 0), 1));
  }
}

TEST(GenericAction, FailsWhenItCannotArrive) {
  const std::function<void()> hindrances[] = {
      [] { ErrandRoom::Lirra().ForceIdle(true); },
      [] { ErrandRoom::Lirra().SetModelBinding(PartnerModelBinding::ModelType::Ending); },
      [] {},  // there is no way to the island
  };
  for (const auto& hinder : hindrances) {
    // Functions cannot be compared with each other, so the row is known by its address. This needs
    // the loop variable to be a reference; a copy would have an address of its own.
    const bool is_unreachable = &hinder == &hindrances[2];
    ErrandRoom room;
    const auto walk = room.Push(room.WalkTo(is_unreachable ? "Island" : "Left"));
    room.Run(1.5s);
    hinder();
    // The first two hindrances must fail the walk almost at once, while a walk without a path gets
    // 20 s to give up.
    ASSERT_TRUE(room.Ends(walk, is_unreachable ? 20s : 0.1s));
    EXPECT_FALSE(walk->IsSucceeded());
    room.Lirra().SetModelBinding(PartnerModelBinding::ModelType::Default);
    EXPECT_TRUE(room.ComesToRest());
  }
}

TEST(GenericAction, GivesWayToAnEqualOnlyIfItCanBeCancelled) {
  // Both commands keep the same priority. A first command that can be cancelled ends
  // unsuccessfully within one frame; otherwise the second waits until the first has walked and
  // bowed, hence the 30 s. She ends up at Right in both cases.
  for (const bool can_cancel : {true, false}) {
    ErrandRoom room;
    const auto first = room.Push(room.WalkTo("Left"));
    first->CanCancel = can_cancel;
    first->AnimationTrigger = "Bow";
    room.Run(1.5s);
    const auto second = room.Push(room.WalkTo("Right"));
    room.Step();
    EXPECT_EQ(first->IsEnded(), can_cancel);
    ASSERT_TRUE(room.Ends(second, 30s));
    EXPECT_EQ(first->IsSucceeded(), !can_cancel);
    EXPECT_THAT(room.Body().Position(), IsNear({2.5f, 0, 0.5f}, 0.15f));
  }
}

TEST(GenericAction, ATurnOnTheSpotDoesNotSurviveAReset) {
  ErrandRoom room;
  const auto turn = std::make_shared<Generic>();
  turn->GoalRadius = 0.5f;
  turn->TurnType = Turn::Target;
  turn->TurnTarget = room.Find("Island");
  room.Push(turn);
  room.Run(0.3s);
  // An inactive agent that still counts as navigating is the mark of a turn on the spot. The two
  // asserts make sure that the reset really interrupts such a turn.
  ASSERT_EQ(room.Lirra().LocoAgent()->CurrentAgentState(), game::LocomotionSimpleAgent::AgentState::Inactive);
  ASSERT_TRUE(room.Lirra().LocoAgent()->IsNavigating());
  room.AI().Reset();
  EXPECT_FALSE(room.Lirra().LocoAgent()->IsNavigating());
}

TEST(GenericAction, CarriesItsLookAlongAChainButNeverBeyondIt) {
  const auto glance = [](ErrandRoom& room, const char* path) {
    const auto command = room.WaitFor(0.5f);
    command->LookType = Generic::ActionLookType::Object;
    command->LookTarget = room.Find(path);
    return command;
  };
  for (const std::string_view second : {"wait", "glance", "question"}) {
    SCOPED_TRACE(second);
    ErrandRoom room;
    engine::GlobalFsmVariables().Set("RPALookAtOff", second != "wait");
    const auto first = glance(room, "Left");
    first->TurnType = Turn::LocatorFit;
    first->TurnTarget = room.Find("Right");
    const auto question = room.AskAbout("Right");
    question->TimeoutSec = 1;
    // Held by the base type, since the next command may be a dialog or a generic one.
    game::PartnerAI::Command next = question;
    if (second != "question") next = second == "wait" ? room.WaitFor(0.5f) : glance(room, "Right");
    room.AI().PushChain("", {first, next, room.WaitFor(0.5f)});
    room.Run(0.2s);
    // With RPALookAtOff set, the active request exists but has a null target; without it, the
    // target is the object of the first glance.
    EXPECT_EQ(room.Lirra().GetLookAtAI()->ActiveRequest()->Target,
              second == "wait" ? room.Find("Left") : nullptr);

    ASSERT_TRUE(room.Ends(first));
    room.Run(0.2s);
    // The wait names no look target of its own here, so Left must have been carried over from the
    // command before it.
    if (second == "wait") EXPECT_EQ(room.Lirra().IK()->GetSmoothLookAt().Target(), room.Find("Left"));
    EXPECT_TRUE(room.ComesToRest());
    room.Step(3);
    EXPECT_TRUE(room.Lirra().GetLookAtAI()->IsIdle());
  }
}

TEST(GenericAction, TakesItsFirstStepOnceDuringAPause) {
  ErrandRoom room;
  room.Pause();
  const auto command = room.WalkTo("Left");
  command->MoveDelayTime = 1;
  room.Push(command);
  room.Step(4);
  const auto look = room.Lirra().GetLookAtAI()->ActiveRequest();
  ASSERT_TRUE(look);
  room.Step(20);
  // Compares the request itself and not its target: had the first step been repeated, a new
  // request for the same target would stand here.
  EXPECT_EQ(room.Lirra().GetLookAtAI()->ActiveRequest(), look);
}

TEST(GenericAction, SpeaksUntilItEndsAndNoLonger) {
  ErrandRoom room;
  const auto command = room.WaitFor(0.3f);
  const std::string lines[] = {"VoiceYes02", "VoiceNo02"};
  command->VoicePlayListSO = game::VoicePlayListSO::CreatePlayListSO(lines, 0.5f, 0);
  room.Push(command);
  room.Step(4);
  EXPECT_THAT(PlayingSounds(), testing::Contains(testing::HasSubstr("VoiceYes02")));
  const auto says_more = [] {
    return testing::Matches(testing::Contains(testing::HasSubstr("VoiceNo02")))(PlayingSounds());
  };
  // The command lasts about 0.3 s, so listening for 3 s shows that the rest of its list is dropped
  // with it.
  EXPECT_FALSE(room.RunUntil(says_more, 3s));
  EXPECT_TRUE(command->IsSucceeded());
}

TEST(GenericAction, FailsACommandOfTheWrongKindInsteadOfHanging) {
  ErrandRoom room;
  // A dialog command sent under the generic event name reaches the action for generic commands,
  // which cannot run it. The wait behind it can end only if the stray is failed and makes room.
  const auto stray = room.Push(std::make_shared<game::PartnerCommandDialog>(Generic::GenericActionEventName));
  const auto next = room.Push(room.WaitFor(0.1f));
  ASSERT_TRUE(room.Ends(next));
  EXPECT_TRUE(stray->IsEnded() && !stray->IsSucceeded());
}

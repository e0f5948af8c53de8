/*
 * Tests the component that lets an object draw the partner's gaze. Each test loads an object with
 * just the fields it needs, then follows the component's state from Idle through Requested,
 * BeingLooked and PostAction to Cooldown. Alongside the state it checks what she looks at, which
 * command she runs and where she stands. Timing carries much of the proof: many limits are chosen
 * so that a wrong branch would take too long or finish too soon.
 */
#include "game/partner/gaze/look_at_proximity_object.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/partner/gaze/gaze_room.h"
#include "game/partner/voice/vocalization_controller.h"
#include "support/hearing.h"

namespace {

using namespace game;
using namespace test;
using State = LookAtProximityObject::State;

class Proximity : public testing::Test, public GazeRoom {
 protected:
  /// Puts a vase 3 m ahead of her.
  void Place(std::string_view fields) {
    // The argument is a whole YAML map with its braces, so "{}" gives a component with its default
    // values.
    Game.Load(engine::Format(
        "- {{name: Vase, position: [0, 1, 3], components: [LookAtProximityObject: {0}]}}", fields));
    Vase = Game.Find<LookAtProximityObject>("Vase");
  }
  /// One that she looks at for half a second, before these post actions.
  void PlaceWith(std::string_view post_actions) {
    // Takes a YAML list. The voice chance of 1 makes sure that a line given in it is played.
    Place(engine::Format(
        "{{LookAtDuration: 0.5, ActiveConditions: [{{VoicePlayChance: 1, PostActionSettings: {0}}}]}}",
        post_actions));
  }

  bool Reaches(State state, Duration limit = 10s) {
    return Game.RunUntil([&] { return Vase->CurrentState() == state; }, limit);
  }
  /// The name of the next command that she starts.
  std::string NextCommand() {
    // EXPECT rather than ASSERT, as an ASSERT cannot be used in a function that returns a value.
    // If a command is already running, its name is the one returned.
    EXPECT_TRUE(Game.RunUntil([this] { return !Lirra->AI()->IsIdle(); }, 2s));
    return Lirra->AI()->GetCurrentCommandName();
  }

  Ref<LookAtProximityObject> Vase;
};

TEST_F(Proximity, ByDefaultSheIdlesThenWalksUpLooksAndLeavesItAlone) {
  Place("{}");
  Game.Run(1.5s);
  EXPECT_EQ(Vase->CurrentState(), State::Requested);
  Game.Run(3s);
  EXPECT_EQ(LookedAt(), "Vase");
  EXPECT_LT(Lirra->Owner().Position().z, 0.01f) << "she sets off 3 s after she has noticed it";

  ASSERT_TRUE(Reaches(State::PostAction, 15s));
  // She stops about 1.4 m short of the vase at z = 3, so near z = 1.6.
  EXPECT_NEAR(Lirra->Owner().Position().z, 3 - 1.4f, 0.25f);
  // The default settings have no post action to wait for, so the state passes on almost at once.
  ASSERT_TRUE(Reaches(State::Cooldown, 0.1s));
  EXPECT_TRUE(Gaze->IsIdle());
}

TEST_F(Proximity, AttractsHerAgainOnlyAfterTheCooldown) {
  // The look lasts until about 1 s and the cooldown until about 3 s. The checks fall at 0.95 s,
  // 2.95 s and 3.65 s, the last of them inside a second look that has its full second again.
  Place("{LookAtDuration: 1, LookAtCooldownTime: 2, ActiveConditions: [{}]}");
  Game.Run(0.95s);
  EXPECT_EQ(LookedAt(), "Vase");
  Game.Run(2s);
  EXPECT_EQ(Vase->CurrentState(), State::Cooldown);
  Game.Run(0.7s);
  EXPECT_EQ(Vase->CurrentState(), State::BeingLooked) << "with a fresh budget";
}

TEST_F(Proximity, HeedsItsRadiusAndTheGlobalSwitch) {
  // The vase stands 3 m away, just outside this radius.
  Place("{Radius: 2.9, ActiveConditions: [{}]}");
  Game.Step(3);
  EXPECT_EQ(Vase->CurrentState(), State::Idle);

  LookAtProximityObject::SetGlobalEnabled(false);
  // Now 2.8 m away on the ground but 9 m up: height does not count towards the radius. Until the
  // switch is back on, the vase stays Idle all the same.
  Vase->Owner().SetPosition({0, 9, 2.8f});
  Game.Step(3);
  EXPECT_EQ(Vase->CurrentState(), State::Idle);
  // The switch is static and would stay off for later tests in the same process.
  LookAtProximityObject::SetGlobalEnabled(true);
  Game.Step(3);
  EXPECT_EQ(LookedAt(), "Vase");

  // Back beyond 2.9 m in the middle of a look, which ends it in Cooldown rather than Idle.
  Vase->Owner().SetPosition({0, 1, 3});
  Game.Step(2);
  EXPECT_EQ(Vase->CurrentState(), State::Cooldown);
  EXPECT_EQ(LookedAt(), "");
}

TEST_F(Proximity, CompetesAgainAfterLosingHerGazeToACommand) {
  Place("{ActiveConditions: [{}]}");
  ASSERT_TRUE(Reaches(State::BeingLooked));
  const auto first = Gaze->ActiveRequest();
  // A Command outranks the vase's Interest even without a target. The vase goes back to Requested,
  // not to Cooldown, and later wins with the same request object.
  const auto order = PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Command, nullptr, {}, 0);
  Gaze->RequestLookAt(order);
  Game.Step(3);
  EXPECT_EQ(Vase->CurrentState(), State::Requested);
  order->IsExpired = true;
  Game.Step(2);
  EXPECT_EQ(Gaze->ActiveRequest(), first);
}

TEST_F(Proximity, RecoversFromAResetInEveryWaitingState) {
  Place(R"({LookAtDuration: 1, LookAtCooldownTime: 0,
            ActiveConditions: [{PostActionSettings: [{Chance: 1, Duration: 99}]}]})");
  // Reset drops requests without calling them back, so the component has to notice by itself in
  // each of these states. The 99 s action keeps PostAction from ending on its own, and two extra
  // steps let it get under way.
  for (const State state : {State::Requested, State::BeingLooked, State::PostAction}) {
    ASSERT_TRUE(Reaches(state));
    Game.Step(state == State::PostAction ? 2 : 0);
    Gaze->Reset();
    Game.Step();
    EXPECT_EQ(Vase->CurrentState(), State::Idle) << engine::EnumName(state);
  }
  EXPECT_TRUE(Reaches(State::BeingLooked, 1s));
}

TEST_F(Proximity, FreesHerGazeWhenDestroyedOrRestartedWithinAFrame) {
  Place("{ActiveConditions: [{}]}");
  ASSERT_TRUE(Reaches(State::BeingLooked));
  // No step lies between the two calls, so the component never sees a frame in which it is
  // disabled.
  Vase->SetEnabled(false);
  Vase->SetEnabled(true);
  Game.Step(3);
  EXPECT_TRUE(Gaze->IsIdle());

  Vase->SetEnabled(false);
  Vase->SetEnabled(true);
  ASSERT_TRUE(Reaches(State::BeingLooked));
  Vase->Owner().Destroy();
  Game.Step(2);
  EXPECT_TRUE(Gaze->IsIdle());
}

TEST_F(Proximity, DrawsPostActionsByTheirWeights) {
  // Which was drawn shows in how long it holds her gaze.
  Place(R"({LookAtDuration: 0.01, LookAtCooldownTime: 0, ActiveConditions: [{PostActionSettings: [
            {Chance: 0, Duration: 99}, {Chance: 1, Duration: 0.1}, {Chance: 3}]}]})");
  // The weights 0, 1 and 3 give the 0.1 s action one draw in four, so 50 of 200 rounds, and 18 is
  // about three standard deviations. The action of weight 0 would last 99 s and break the 1 s
  // limit below.
  int long_ones = 0;
  for (int round = 0; round < 200; ++round) {
    ASSERT_TRUE(Reaches(State::PostAction));
    const int32_t start = Time::FrameCount();
    ASSERT_TRUE(Reaches(State::Cooldown, 1s));
    // The 0.1 s action spans more than five frames, and the one without a duration ends sooner.
    long_ones += Time::FrameCount() - start > 5;
  }
  EXPECT_NEAR(long_ones, 50, 18);
}

TEST_F(Proximity, WithNoChanceOfAnyPostActionSheLetsGoAtOnce) {
  // No Chance is given, so the action is not drawn and its 9 s are not waited for.
  PlaceWith("[{Duration: 9}]");
  ASSERT_TRUE(Reaches(State::PostAction));
  EXPECT_TRUE(Reaches(State::Cooldown, 0.05s));
}

TEST_F(Proximity, PlaysAMotionWithItsLineOnceEvenWhilePaused) {
  Seat({0, 0, -4}, 0);
  PlaceWith(
      "[{ActionType: Motion, Chance: 1, Duration: 3, TriggerAndVoice: {TriggerName: Ponder, VoiceId: "
      "VoiceHum}}]");
  ASSERT_TRUE(Reaches(State::PostAction));
  Game.Pause();
  // Steps taken during the pause must not queue the motion or play its line again.
  Game.Step(10);
  Game.Resume();
  Game.Run(0.3s);
  EXPECT_TRUE(Lirra->GetAnimator()->GetCurrentStateInfo(0).IsName("ponder"));
  EXPECT_EQ(PlayingSounds().size(), 1u);

  // Even level 999 does not help another Interest while the motion plays.
  Gaze->RequestLookAt(PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Interest, nullptr, {}, 999));
  Game.Step(2);
  EXPECT_EQ(LookedAt(), "Vase") << "no interest takes her gaze during the motion";
  // One motion of 3 s fits into this limit; a second one after it would not.
  ASSERT_TRUE(Game.RunUntil([this] { return Lirra->AI()->IsIdle(); }, 3.5s)) << "a second motion was queued";
}

TEST(ProximityTurnMotion, NamesItsTriggerAfterThePlayersSide) {
  // She faces +z. A player behind her gives the trigger the suffix L or R by side, while the
  // third, to the left but within her sight, gives C.
  const std::pair<engine::Vector3, std::string> cases[] = {
      {{-2, 0, -2}, "-GreetL"}, {{2, 0, -2}, "-GreetR"}, {{-2, 0, 2}, "-GreetC"}};
  for (const auto& [seat, command] : cases) {
    GazeRoom room;
    room.Seat(seat, 0);
    room.Game.Load(R"(
- components:
    - LookAtProximityObject:
        LookAtDuration: 0.1
        ActiveConditions:
          - PostActionSettings: [{ActionType: TurnMotion, Chance: 1, Duration: 3, TriggerAndVoice: {TriggerName: Greet}}]
)");
    room.Game.Run(0.3s);
    EXPECT_EQ(room.Lirra->AI()->GetCurrentCommandName(), command);
    EXPECT_EQ(room.LookedAt(), "LookPoint");
  }
}

TEST_F(Proximity, WithNoTriggerSheTurnsOnTheSpotToAPlayerOutOfSight) {
  // About 99 degrees to her right, just outside the half circle that she sees.
  Seat({3, 0, -0.5f}, 0);
  PlaceWith("[{ActionType: TurnMotion, Chance: 1, Duration: 3}]");
  Game.Run(3s);
  EXPECT_LT(AngleTo("Player"), 20);
}

TEST_F(Proximity, ApproachesThePlayerBeforeHerMotionAndLine) {
  Seat({3, 0, 0}, -90);
  PlaceWith(R"([{ActionType: ApproachPlayer, Chance: 1, Duration: 20, MoveGoalRadius: 1.2,
                 TriggerAndVoice: {TriggerName: Wave, VoiceId: VoiceHum}}])");
  // The walk comes first and is silent; her line starts with the Wave motion, once she stands
  // about 1.2 m from the player.
  EXPECT_EQ(NextCommand(), "-LookPoint");
  EXPECT_FALSE(Lirra->GetVocalizationController()->IsPlaying());
  ASSERT_TRUE(Game.RunUntil([this] { return Lirra->AI()->GetCurrentCommandName() == "-Wave"; }));
  EXPECT_NEAR(Lirra->Owner().Position().x, 3 - 1.2f, 0.3f);
  EXPECT_TRUE(Lirra->GetVocalizationController()->IsPlaying());
}

TEST_F(Proximity, GivesUpAnApproachThatIsRefused) {
  Seat({3, 0, 0}, -90);
  // With her AI off and refusing commands, the approach cannot start. The 1 s limit shows that its
  // 20 s are not waited out.
  Lirra->AI()->SetAcceptCommandOnDisable(false);
  Lirra->SetAIEnabled(false);
  PlaceWith("[{ActionType: ApproachPlayer, Chance: 1, Duration: 20}]");
  EXPECT_TRUE(Reaches(State::Cooldown, 1s));
  EXPECT_TRUE(Gaze->IsIdle());
}

TEST_F(Proximity, StaysPassiveForAnotherCharacter) {
  Place("{AIType: Player, ActiveConditions: [{}]}");
  Game.Step(3);
  // Logged once in three steps, not at every update.
  EXPECT_EQ(Game.Log().Count("未対応AI種類： Player"), 1);
  EXPECT_TRUE(Game.Log().Has("AIタイプ非対応： Player"));
  EXPECT_TRUE(Gaze->IsIdle());
}

}  // namespace

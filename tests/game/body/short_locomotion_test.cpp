/*
 * Short corrective moves are driven from start to stop, first in a walking room and then on a
 * minimal character whose animator has a single step state. StartMove hands over a goal and fires
 * the animation; the state's curve behaviour then carries the body there while the game runs. The
 * tests sample the body on the way and at the end.
 */
#include "engine/animation/animator.h"
#include "support/walking.h"

namespace game {
namespace {

using namespace test;
using MoveState = ShortLocomotionAgent::MoveState;

bool Stops(TestGame& game, Ref<ShortLocomotionAgent> agent) {
  return game.RunUntil([&] { return agent->CurrentState() == MoveState::Stopped; });
}

TEST(ShortLocomotion, EndsOnTheFloorUprightAndCallsOnlyTheLatestCallback) {
  WalkingRoom room;
  std::string calls;
  room.ShortMove->StartMove({{0.3f, 0, 0}, {}, [&] { calls += "first"; }});
  room.Game.Run(0.5s);
  // The second order replaces the first in mid-move. Its height of 0.3 and its pitch and roll must
  // be dropped, which leaves the floor point and a yaw of 90 degrees, facing right.
  room.ShortMove->StartMove({{0.35f, 0.3f, 0.2f}, engine::Euler(20, 90, 10), [&] { calls += "second"; }});
  Vector3 last = room.Body->Position();
  ASSERT_TRUE(room.Game.RunUntil([&] {
    EXPECT_LT(room.DistanceTo(std::exchange(last, room.Body->Position())), 0.02f) << "no jump";
    return room.ShortMove->CurrentState() == MoveState::Stopped;
  }));
  EXPECT_LT(engine::Distance(room.Body->Position(), Vector3(0.35f, 0, 0.2f)), 1e-5f);
  EXPECT_TRUE(engine::Same(room.Body->Forward(), Axis::Right));
  EXPECT_EQ(calls, "second");
}

TEST(ShortLocomotion, AVeryNearGoalIsSteppedToAsATurn) {
  WalkingRoom room;
  room.ShortMove->StartMove({{0, 0, -0.03f}, engine::Euler(0, 90, 0), nullptr, FootPose::RightFootUp});
  room.Game.Step();
  const auto animator = room.Locomotion->GetAnimator();
  // The goal lies straight behind, but at 0.03 m the angle given to the animator is that of the
  // turn, 90, and not the 180 towards the goal.
  EXPECT_NEAR(animator->GetFloat("Common_ShortLocoMoveAngle"), 90, 0.01f);
  EXPECT_EQ(animator->GetInteger("Common_ShortLocoFootPose"), 2);
}

TEST(ShortLocomotion, AHandOverWaitsForALiftedFoot) {
  WalkingRoom room("{_UseFootPoseChecker: true}");
  int hand_overs = 0;
  for (const float z : {-3.0f, -0.8f, -3.4f, -0.6f}) {
    const auto order = room.PreciseOrderTo({-1, 0, z}, 0);
    order->AllowShortLocomotion = true;
    if (room.Walk(order) == LocomotionSimpleAgent::AgentState::ShortLocomotion) {
      ++hand_overs;
      EXPECT_NE(room.Locomotion->GetAnimator()->GetInteger("Common_ShortLocoFootPose"), 0);
    }
    EXPECT_LT(room.DistanceTo(order->GoalPosition), 1e-4f);
  }
  // Without this the test would also pass if no walk had ended in a hand-over and the foot pose
  // had not been looked at.
  EXPECT_GT(hand_overs, 0);
}

/// A character whose short move has the given state fields and curve fields.
Ref<ShortLocomotionAgent> LoadStepper(TestGame& game, std::string_view state, std::string_view curve) {
  // Doubled braces come out of Format as single ones; {0} and {1} take the two arguments. The step
  // starts from any state, so a new move can enter it again while it is still playing.
  game.Provide("Stepper", engine::Format(R"(
AnimatorController:
  parameters: {{Common_ShortLoco: Trigger, Common_ShortLocoTargetPos.x: Float, Common_ShortLocoTargetRot.y: Float}}
  clips: {{Step: {{length: 4}}}}
  layers:
    - name: Base Layer
      anyState: [{{to: step, when: [Common_ShortLoco]}}]
      states:
        - {{name: idle, tag: Idle}}
        - {{name: step, tag: ShortLoco, clip: Step, {0}, behaviours: [ShortLocomotionMoveCurve: {{{1}}}],
           transitions: [{{to: idle, exitTime: 1}}]}})",
                                         state, curve));
  game.Load(R"(
- name: Body
  components: [NavMeshAgent]
  children: [{name: Model, components: [Animator: {controller: Stepper}, LocomotionSimpleAgent, ShortLocomotionAgent]}])");
  return game.Find<ShortLocomotionAgent>("Model");
}

TEST(ShortLocomotionMoveCurve, TakesItsReachTimeOverTheStatesSpeedAtEveryEntry) {
  // A reach time of 1 at speed 2 takes 1 / 2 = 0.5 s. Zero stands for the whole clip, 4 / 2 = 2 s,
  // and a speed of zero leaves the reach time undivided.
  const std::tuple<const char*, const char*, Duration> cases[] = {{"speed: 2", "_ReachTime: 1", 0.5s},
                                                                  {"speed: 2", "_ReachTime: 0", 2s},
                                                                  {"speed: 0", "_ReachTime: 1", 1s}};
  for (const auto& [state, curve, time] : cases) {
    TestGame game;
    const auto agent = LoadStepper(game, state, curve);
    for (const float goal : {1.0f, 2.0f}) {
      agent->StartMove({{goal, 0, 0}, {}});
      game.Run(time / 2);
      // Both moves are 1 m long, since the second starts where the first ended, so half the time
      // leaves 0.5 m to go.
      EXPECT_NEAR(game.Find("Body")->Position().x, goal - 0.5f, 0.05f) << state << ", " << curve;
      game.Run(time / 2 + 0.1s);
      EXPECT_EQ(game.Find("Body")->Position().x, goal);
    }
    EXPECT_EQ(game.Log().Count("PositionCurveが設定されてない"), 1);
  }
}

TEST(ShortLocomotionMoveCurve, ALeftLimitTurnsTheLongWay) {
  TestGame game;
  const auto agent = LoadStepper(game, "speed: 1", "_ReachTime: 2, TurnLimit: Left");
  agent->StartMove({{}, engine::Euler(0, 60, 0)});
  game.Run(1s);
  // Going left to 60 means turning by -300 degrees; halfway that is -150, which reads as 210.
  EXPECT_NEAR(game.Find("Body")->EulerAngles().y, 210, 5);
  ASSERT_TRUE(Stops(game, agent));
  EXPECT_NEAR(game.Find("Body")->EulerAngles().y, 60, 0.01f);
}

}  // namespace
}  // namespace game

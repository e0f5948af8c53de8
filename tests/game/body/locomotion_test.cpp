/*
 * Tests how the character walks to a goal. A test builds a room, fills in an order with a goal and
 * options, hands it to the agent and steps frames until the order has an outcome. Along the way it
 * watches the phases, the position and the facing on each frame, and afterwards the log, which
 * tells a true arrival from a warp or a timeout. The last tests cover two helpers by themselves:
 * the averaging of recent movement and the table that picks a move setting.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "support/allocations.h"
#include "support/walking.h"

namespace game {
namespace {

using namespace test;
using Agent = LocomotionSimpleAgent;
using enum Agent::AgentState;
using Phase = Agent::NavigationState;

constexpr Vector3 Island{0, 0, -7};

TEST(Locomotion, ArrivesExactlyAtRandomGoalsWithAndWithoutTheShortMove) {
  for (const bool allow_short_move : {false, true}) {
    const auto tally = WalkingRoom().WalkAtRandom(15, allow_short_move);
    EXPECT_EQ(tally.Arrivals, 15);
    EXPECT_EQ(tally.Warps + tally.Timeouts, 0);
    // With the short move allowed at least one walk has to end in a hand-over, and without it none
    // may.
    EXPECT_EQ(tally.HandOvers > 0, allow_short_move);
  }
}

TEST(Locomotion, RunsThroughItsPhasesCallsBackOnceEachAndComesToRest) {
  WalkingRoom room;
  std::string calls;
  const auto order = room.PreciseOrderTo({-3, 0, -2}, 90);
  // Walks without a move setting, so the order has to work with this left null.
  order->MoveSetting = nullptr;
  order->OnNavigationStart = [&] { calls += "start "; };
  order->OnFaceGoalDirection = [&] { calls += "face "; };
  order->OnApproachSlowDown = [&] { calls += "slow "; };
  order->OnGoalStop = [&] { calls += "stop"; };
  room.Locomotion->StartNavigation(order);
  EXPECT_EQ(order->GoalRadius, 0.05f);
  EXPECT_TRUE(room.Body->GetComponent<engine::Rigidbody>()->IsKinematic());

  // Starts with the phase that holds right after the order, and the callback adds a phase only
  // when it differs from the last one. AgentMove appears twice because she stops to turn and then
  // walks on.
  std::vector<Phase> phases{Phase::PathPending};
  EXPECT_EQ(room.Finish([&] {
    if (phases.back() != room.Locomotion->CurrentNavigationState())
      phases.push_back(room.Locomotion->CurrentNavigationState());
  }),
            GoalStop);
  EXPECT_THAT(phases, testing::ElementsAre(Phase::PathPending, Phase::AgentMove, Phase::TurnToLookAt,
                                           Phase::AgentMove, Phase::GoalTurn, Phase::GoalFit, Phase::Stop));
  EXPECT_EQ(calls, "start face slow stop");
  // The outcome stays readable until the next frame, and then the agent is inactive again.
  room.Game.Step();
  EXPECT_EQ(room.Locomotion->CurrentAgentState(), Inactive);

  room.Game.Run(3s);
  EXPECT_TRUE(room.Locomotion->GetAnimator()->GetCurrentStateInfo(0).IsTag("Idle"));
  EXPECT_FALSE(room.Body->GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_LT(engine::Distance(room.Body->Position(), order->GoalPosition), 1e-3f);
}

TEST(Locomotion, AGoalOnAnIslandFailsUnlessTheOrderAcceptsStoppingShort) {
  const struct {
    float Radius;
    bool IsPrecise;
    Agent::AgentState Outcome;
    float Z;
  } cases[] = {
      {0.1f, false, NoRouteStop, -3.7f}, {0, false, GoalStop, -3.7f}, {0.1f, true, GoalStop, Island.z}};
  // Walking ends near z = -3.7, where the mesh does. That is a failure with a radius of 0.1 but an
  // arrival with a radius of 0. In precise mode she is warped the rest of the way to z = -7, so
  // only that row logs a warp.
  for (const auto& [radius, is_precise, outcome, z] : cases) {
    WalkingRoom room;
    const auto order = room.OrderTo(Island);
    order->GoalRadius = radius;
    order->IsHighPrecisionMode = is_precise;
    EXPECT_EQ(room.Walk(order), outcome);
    EXPECT_NEAR(room.Body->Position().z, z, 0.15f);
    EXPECT_TRUE(room.Game.Log().Has("NavMeshAgentが止まった"));
    EXPECT_EQ(room.Game.Log().Has("ゴールワープ"), is_precise);
  }
}

TEST(Locomotion, GivesUpWhenItIsStuckOrOutOfTime) {
  WalkingRoom room("{_MoveTimeout: 2}");
  // The goal is more than 4 m away, too far for the 2 s that the timeout allows.
  EXPECT_EQ(room.Walk(room.OrderTo({-3, 0, 3})), NoRouteStop);
  EXPECT_TRUE(room.Game.Log().Has("(タイムアウト)"));

  const auto order = room.OrderTo({0, 0, -3});
  const auto standstill = std::make_shared<MoveSettingSO>();
  // Both speeds are zero, so she cannot move whether she strafes or not. The log has to name a
  // different cause than the timeout above.
  standstill->AgentSpeed = standstill->StrafeSpeed = 0;
  order->MoveSetting = standstill;
  // Lets the first order's stop finish before the next one starts.
  room.Game.Run(2s);
  EXPECT_EQ(room.Walk(order), NoRouteStop);
  EXPECT_TRUE(room.Game.Log().Has("(限界まで)"));
}

TEST(Locomotion, PausesChangeNothing) {
  const auto trail = [](bool pauses, bool allow_short_move) {
    WalkingRoom room;
    const auto order = room.PreciseOrderTo({-2, 0, 2.5f}, 200);
    order->AllowShortLocomotion = allow_short_move;
    room.Locomotion->StartNavigation(order);
    std::vector<Vector3> poses;
    for (int frame = 0; frame < 72 * 9; ++frame) {
      // An outcome is found while paused too, so an order or a hand-over then reaches the animator a frame
      // early.
      const bool is_handing_over = allow_short_move && room.Locomotion->CurrentAgentState() == Move &&
                                   room.DistanceTo(order->GoalPosition) <= room.ShortMove->MaxDistance();
      if (pauses && frame > 0 && !is_handing_over) {
        room.Game.Pause();
        // Two paused frames go before nearly each running one, and the recorded path has to stay
        // the same as without them.
        room.Game.Step(2);
        room.Game.Resume();
      }
      room.Game.Step();
      // Not a point in space: it packs x, z and the sideways part of her facing, so one distance
      // compares place and direction together.
      poses.emplace_back(room.Body->Position().x, room.Body->Position().z, room.Body->Forward().x);
    }
    // Both runs must really arrive; otherwise two figures that never moved would match as well.
    EXPECT_LT(room.DistanceTo(order->GoalPosition), 1e-4f);
    return poses;
  };
  for (const bool allow_short_move : {false, true}) {
    const auto straight = trail(false, allow_short_move), halting = trail(true, allow_short_move);
    for (size_t i = 0; i < straight.size(); ++i)
      ASSERT_LT(engine::Distance(straight[i], halting[i]), 1e-4f)
          << "frame " << i << ", short move " << allow_short_move;
  }
}

TEST(Locomotion, FollowsTheAgentRoundAWallWhenItDoesNotTurnFirst) {
  WalkingRoom room("{_TurnAndMove: false, FacingOnMove: AlwaysFaceMovingDirection}");
  // Each walk begins where the last one ended, and the third goal lies on the raised ground.
  for (const Vector3& goal : {Vector3(-3, 0, 2), Vector3(-3, 0, 0), Vector3(3, 0.4f, 3)}) {
    EXPECT_EQ(room.Walk(room.PreciseOrderTo(goal, 45)), GoalStop);
    EXPECT_LT(engine::Distance(room.Body->Position(), goal), 1e-4f);
  }
  EXPECT_FALSE(room.Game.Log().Has("ゴールワープ"));
  EXPECT_FALSE(room.Game.Log().Has("UseStrafe = True"));
}

TEST(Locomotion, DoesNotSwingBackAfterTurningAbout) {
  WalkingRoom room;
  room.Locomotion->StartNavigation(room.OrderTo({0, 0, -3.5f}));
  room.Finish([&] {
    // Checked from the moment she has left the start, by when the turn must be complete. A failed
    // ASSERT leaves only this callback, so the walk itself still runs to its end.
    if (room.Body->Position().z < -0.01f) ASSERT_LT(room.AngleTo(180), 5);
  });
}

TEST(Locomotion, BacksAwayWithoutTurningFromWhatSheLooksAt) {
  WalkingRoom room("{_EndStrafeTime: -1}");
  const auto order = room.OrderTo({0, 0, -3});
  // This point is ahead of her and the goal is behind, so she has to walk backwards and end at a
  // facing of 0.
  order->LookAtPos = {0, 1, 3};
  EXPECT_EQ(room.Walk(order), GoalStop);
  EXPECT_LT(room.AngleTo(0), 0.1f);
}

TEST(Locomotion, StaysOnARampOnTheWayUp) {
  WalkingRoom room;
  room.Body->SetPosition({3, 0, -2});
  room.Locomotion->StartNavigation(room.OrderTo({3, 0.4f, 3}));
  room.Finish([&] {
    const Vector3 position = room.Body->Position();
    // The ramp rises from 0 at z = -1 to 0.4 at z = 2 and is level on either side, since
    // InverseLerp clamps. At z = 0 that gives 0.1333.
    ASSERT_NEAR(position.y, 0.4f * engine::InverseLerp(-1, 2, position.z), 0.005f);
  });
}

/// Finishes the running order, and gives the farthest that she moved in one frame.
float LongestStepToGoal(WalkingRoom& room) {
  float longest = 0;
  // Taken before the first frame, so that a jump right at the start counts too.
  Vector3 last = room.Body->Position();
  room.Finish([&] {
    longest = std::max(longest, engine::Distance(last, room.Body->Position()));
    last = room.Body->Position();
  });
  return longest;
}

TEST(Locomotion, DoesNotJumpAtAStepThatLiesRightAtTheGoal) {
  constexpr float Edge = 2, Height = 0.1333f;  // the ramp's side at z = 0
  // How far the goal lies beyond the edge, and whether the short move may be used.
  const std::pair<float, bool> cases[] = {{0.004f, false}, {0.03f, false}, {0.42f, true}};
  for (const auto& [beyond, allow_short_move] : cases) {
    // Side 1 goes up onto the ramp from x = 1, and side -1 comes down from x = 3.
    for (const float side : {1.0f, -1.0f}) {
      WalkingRoom room;
      room.Body->SetPosition({Edge - side, side > 0 ? 0 : Height, 0});
      const Vector3 goal(Edge + side * beyond, side > 0 ? Height : 0, 0);
      const auto order = room.PreciseOrderTo(goal, side * 90);
      order->AllowShortLocomotion = allow_short_move;
      room.Locomotion->StartNavigation(order);
      // Normal walking covers about 0.012 m per frame, while taking the step of 0.1333 in a single
      // frame would be far over the limit.
      EXPECT_LT(LongestStepToGoal(room), 0.03f) << beyond << " m beyond, towards " << side;
      EXPECT_LT(engine::Distance(room.Body->Position(), goal), 1e-3f);
    }
  }
}

TEST(Locomotion, TheFitDoesNotJerkHerBackOntoTheMesh) {
  constexpr Vector3 ByTheEdge{-2, 0, -3.68f};
  WalkingRoom room;
  const auto order = room.PreciseOrderTo(ByTheEdge, 0);
  order->TurnForward.reset();
  room.Locomotion->StartNavigation(order);
  ASSERT_TRUE(
      room.Game.RunUntil([&] { return room.Locomotion->CurrentNavigationState() == Phase::GoalFit; }));
  // Pushes her to z = -3.83 while the fit is running, beyond the place near -3.7 where the mesh
  // ends. The fit has to bring her back in small steps and without a warp.
  room.Body->SetPosition(ByTheEdge - Axis::Forward * 0.15f);
  EXPECT_LT(LongestStepToGoal(room), 0.03f);
  EXPECT_LT(room.DistanceTo(ByTheEdge), 1e-4f);
  EXPECT_FALSE(room.Game.Log().Has("ゴールワープ"));
}

TEST(Locomotion, FacesAHighTargetThatStandsOnTheGoalFromWhereSheCame) {
  for (const bool allow_short_move : {false, true}) {
    WalkingRoom room;
    const auto order = room.OrderTo({-3, 0, 0});
    order->TurnTarget = Object::Create("Lamp");
    // Straight above the goal, so the level direction to it vanishes on arrival. She has to keep
    // the direction from which she came, -90, and must not tip back to look up.
    order->TurnTarget->SetPosition({-3, 2, 0});
    order->AllowShortLocomotion = allow_short_move;
    EXPECT_EQ(room.Walk(order), allow_short_move ? ShortLocomotion : GoalStop);
    EXPECT_LT(room.AngleTo(-90), 3);
    EXPECT_NEAR(room.Body->Up().y, 1, 1e-5f);
  }
}

TEST(Locomotion, KeepsHerFacingWhenThereIsNoDirectionLeft) {
  for (const bool allow_short_move : {false, true}) {
    WalkingRoom room;
    // Brings her to the goal beforehand, so that the order below has no way to walk from which a
    // direction could be taken.
    room.Walk(room.PreciseOrderTo({}, 90));
    room.Body->SetEulerAngles({0, 200, 0});
    const auto order = room.PreciseOrderTo({}, 0);
    order->TurnForward.reset();
    order->TurnTarget = Object::Create("Gone");
    order->AllowShortLocomotion = allow_short_move;
    room.Game.Run(2s);
    room.Locomotion->StartNavigation(order);
    // Destroyed only after the order has started, so the agent meets a target that disappears
    // while it is in use.
    order->TurnTarget->Destroy();
    EXPECT_NE(room.Finish(), Move);
    EXPECT_LT(room.AngleTo(200), 0.01f);
    EXPECT_FALSE(room.Game.Log().Has("ゴールワープ"));
  }
}

TEST(Locomotion, TurnsTheLongWayRoundToPassItsReferenceObject) {
  WalkingRoom room("{FacingOnMove: DontFaceMovingDirection, _EndStrafeTime: -1}");
  const auto order = room.OrderTo({0, 0, 1});
  order->TurnForward = engine::Euler(0, 160, 0) * Axis::Forward;
  order->FaceGoalDirectionReferenceObject = Object::Create("Lever");
  order->FaceGoalDirectionReferenceObject->SetPosition({-1, 0, 1});
  room.Locomotion->StartNavigation(order);
  // The short way from 0 to 160 would pass through 80. The long way, by the lever on her left,
  // keeps at least 80 degrees from it at both ends, so the limit of 70 holds on every frame.
  room.Finish([&] { ASSERT_GT(room.AngleTo(80), 70); });
  EXPECT_LT(room.AngleTo(160), 0.5f);
}

TEST(Locomotion, ATurnTimeThatMakesNoSenseIsOneSecond) {
  using enum Agent::RotationMethod;
  // For a turn of 60 degrees, of which the sign does not matter: constant speed gives 2 * 60 / 50
  // = 2.4 s, and the multiple rounds 60 / 50 up to 2 and gives 2 * 2 = 4 s. Zero angles and
  // negative times fall back to 1 s.
  const std::pair<Agent::RotationParams, float> cases[] = {
      {{ConstantTime, 2, 0}, 2},  {{ConstantSpeed, 2, 50}, 2.4f}, {{MultipleOfTime, 2, 50}, 4},
      {{ConstantSpeed, 2, 0}, 1}, {{MultipleOfTime, 0, 0}, 1},    {{ConstantTime, -1, 0}, 1}};
  for (const auto& [setting, seconds] : cases) EXPECT_FLOAT_EQ(setting.Duration(-60), seconds);
}

TEST(Locomotion, AStopOffTheMeshLeavesHerHeightAlone) {
  WalkingRoom room;
  room.Locomotion->StartNavigation(room.OrderTo({0, 0, -3}));
  room.Game.Run(2s);
  // There is no mesh near this place, so stopping has no ground height to put her on, and y has to
  // stay exactly 5.
  room.Body->SetPosition({30, 5, 0});
  room.Locomotion->StopNavigation(true);
  EXPECT_EQ(room.Body->Position().y, 5);
  EXPECT_FALSE(room.Locomotion->GetAnimator()->GetBool("Common_IsLocomotion"));
}

TEST(Locomotion, SheWaitsBetweenRoomsAndThenWalksEachShippedFloor) {
  for (const std::string floor : {"RoomSmall", "RoomLarge", "Lawn"}) {
    TestGame game;
    const auto body =
        game.Load("- {name: Lirra, template: Partner/LirraBody, position: [-2, 0, 0]}").Find("Lirra");
    // She runs for a second before there is any floor, and must still be able to take an order
    // once one is loaded.
    game.Run(1s);
    game.Load("[{template: Props/" + floor + ", components: [NavMeshSurface]}, {template: Props/Table}]");
    const auto agent = body->GetComponentInChildren<Agent>();
    agent->StartNavigation(WalkingRoom::OrderTo({2, 0, 0}));
    float detour = 0;
    ASSERT_TRUE(game.RunUntil([&] {
      // The straight way would keep z at 0, so the largest |z| shows how far she went round the
      // table.
      detour = std::max(detour, std::abs(body->Position().z));
      return agent->CurrentAgentState() == GoalStop;
    })) << floor;
    EXPECT_GT(detour, 0.4f) << "round the table";
    EXPECT_NEAR(body->Position().y, 0, 1e-3f);
  }
}

TEST(Locomotion, AWalkingFrameAllocatesNothing) {
  WalkingRoom room;
  room.Locomotion->StartNavigation(room.OrderTo({0, 0, -3.5f}));
  room.Game.Run(3s);
  const Vector3 before = room.Body->Position();
  EXPECT_EQ(CountAllocations([&] { room.Game.Step(72); }), 0);
  // Shows that the counted second was spent walking; standing still would pass the check above too
  // easily.
  EXPECT_NEAR(room.DistanceTo(before), 0.85f, 0.02f);
}

TEST(MoveHistory, AveragesTenSamplesAndOnlyTwoOnceSheHasWalkedFast) {
  MoveHistory history;
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(history.Push({0, 0, 0.5f}));
  // The ten samples are now nine of 0.5 and one zero: 4.5 / 10 = 0.45. The next push drops another
  // 0.5 and adds 1, which gives 0.5.
  EXPECT_FLOAT_EQ(history.Push({}).value().z, 0.45f);
  EXPECT_FLOAT_EQ(history.Push({0, 0, 1}).value().z, 0.5f);
  history.Push({});
  // Ten samples would still average 0.4 here. After the fast sample of 1 only the last two count,
  // and both are zero.
  EXPECT_EQ(history.Push({}).value().z, 0);
}

TEST(MoveSettingMatrix, TheLastEntryOfACellWinsAndAllElseIsTheDefault) {
  TestGame game;
  game.Provide("Paces", R"(
MoveSettingMatrixSO:
  Default: {AgentSpeed: 1}
  Matrix:
    - {OwnerCondition: 1, TargetCondition: 0, MoveSetting: {AgentSpeed: 2}}
    - {OwnerCondition: 1, TargetCondition: 0, MoveSetting: {AgentSpeed: 3}}
    - {OwnerCondition: 2, TargetCondition: 3, MoveSetting: {AgentSpeed: 4}}
    - {OwnerCondition: 2, TargetCondition: 3}
    - {OwnerCondition: 0, TargetCondition: 4, MoveSetting: {AgentSpeed: 5}})");
  const auto matrix = engine::Load<MoveSettingMatrixSO>("Paces");
  EXPECT_EQ(matrix->GetMoveSetting(PartnerCondition::Tired, MoveTargetCondition::Fast)->AgentSpeed, 3);
  // One cell has no entry, one has a last entry without a setting that hides the 4 before it, one
  // is given in the data but has a target condition of 4 that is not accepted, and one has a
  // negative owner.
  for (const auto& [owner, target] : {std::pair(0, 1), {2, 3}, {0, 4}, {-1, 0}}) {
    EXPECT_EQ(matrix->GetMoveSetting(owner, target)->AgentSpeed, 1);
  }
}

}  // namespace
}  // namespace game

/*
 * Tests how a figure looks and points at things. The smoothing layer picks a target, moves a look
 * point for body, head and eyes towards it and fades their weights; the path classes plan the turn
 * of such a point around the owner, and the look solver bends the bones. The aim tests follow a
 * hand from its own direction to a target and back to rest. Most of them change something on a
 * posed figure, run some frames and then read solver values or bone directions.
 */
#include "posed_figure.h"

namespace game {
namespace {

using namespace test;

// Degrees from straight ahead, positive towards +x, with height ignored. AtBearing is the inverse:
// AtBearing(90) is {5, 0, 0}.
float Bearing(Vector3 point) { return engine::SignedAngle(Axis::Forward, engine::Flat(point), Axis::Up); }
Vector3 AtBearing(float degrees, float distance = 5, float height = 0) {
  return engine::AngleAxis(degrees, Axis::Up) * Vector3(0, height, distance);
}

TEST(SmoothLookAt, AFirstTargetIsJumpedToAndOnlyTheWeightsFadeInEachAfterItsDelay) {
  PosedFigure figure;
  const SmoothLookAt& look = figure.IK->GetSmoothLookAt();
  figure.IK->SetLookAtTarget(figure.Game.Find("Right"), 2);
  figure.Game.Step(5);
  // The look point is on the target at once because there was no earlier direction to turn from.
  // Only the weights hide the jump, and after five frames the body's is still zero while the
  // head's has begun to rise.
  EXPECT_THAT(look.LookPoint().Body, IsNear({5, 1.6f, 0}));
  EXPECT_EQ(look.CurrentWeight().Body, 0);
  EXPECT_GT(look.CurrentWeight().Head, 0);
  figure.Game.Step(74);
  EXPECT_NEAR(figure.LookSolver().BodyIKPositionWeight, 0.78f, 0.01f);
  EXPECT_NEAR(figure.LookSolver().HeadIKPositionWeight, 0.89f, 0.01f);

  // The continue time holds the look after a destroyed target just as after a cleared one.
  figure.Game.Find("Right")->Destroy();
  // The target was set with a continue time of 2 s, so 1.9 s is still inside the hold. One second
  // later the eyes have let go, while the body, which fades more slowly, has not.
  figure.Game.Run(1.9s);
  EXPECT_GT(look.CurrentWeight().Eyes, 0.99f);
  figure.Game.Run(1s);
  EXPECT_LT(look.CurrentWeight().Eyes, 0.01f);
  EXPECT_GT(look.CurrentWeight().Body, 0.1f);
}

TEST(SmoothLookAt, ANewTargetIsTurnedToOnAnArcAndResetSkipsTheHold) {
  PosedFigure figure;
  const SmoothLookAt& look = figure.IK->GetSmoothLookAt();
  figure.IK->SetLookAtTarget(figure.Game.Find("Ahead"), 9);
  figure.Game.Run(1s);
  figure.IK->SetLookAtTarget(figure.Game.Find("Right"), 9);
  figure.Game.Run(1s);
  // Halfway from bearing 0 to 90. The flat distance stays 5 because the point runs on a circle; on
  // a straight line it would shrink to about 3.5 here.
  EXPECT_NEAR(Bearing(look.LookPoint().Eyes), 45, 2);
  EXPECT_LT(Bearing(look.LookPoint().Body), Bearing(look.LookPoint().Head));
  EXPECT_NEAR(engine::Length(engine::Flat(look.LookPoint().Eyes)), 5, 0.01f);
  figure.Game.Run(2s);
  EXPECT_THAT(look.LookPoint().Eyes, IsNear({5, 1.6f, 0}, 0.02f));

  // The continue time of 9 s would still hold the look a second from now, so the faded eyes show
  // that the reset does not wait for it.
  figure.IK->ResetAll();
  figure.Game.Run(1s);
  EXPECT_LT(look.CurrentWeight().Eyes, 0.01f);
}

TEST(SmoothLookAt, TheSubTargetIsDrawnAfterASecondAndANewMainTargetClearsIt) {
  PosedFigure figure;
  const SmoothLookAt& look = figure.IK->GetSmoothLookAt();
  const Ref<Object> main = figure.Game.Find("Ahead"), sub = figure.Game.Find("Right");
  figure.IK->SetLookAtTarget(main, 0);
  figure.IK->SetSubLookAtTarget(sub, {}, 1, 0);
  figure.Game.Run(0.95s);
  EXPECT_EQ(look.Target(), main);
  figure.Game.Run(0.1s);
  // The condition is negated: RunUntil has to give up after 5 s, which means that the target was
  // the sub target on every frame it checked.
  EXPECT_FALSE(figure.Game.RunUntil([&] { return look.Target() != sub; }, 5s));

  // Setting the sub target again brings the main one back at once. With 0.5 in place of 1 the
  // choice can go either way, so each of the two targets turns up in time.
  figure.IK->SetSubLookAtTarget(sub, {}, 0.5f, 0);
  EXPECT_EQ(look.Target(), main);
  EXPECT_TRUE(figure.Game.RunUntil([&] { return look.Target() == sub; }));
  EXPECT_TRUE(figure.Game.RunUntil([&] { return look.Target() == main; }));
  // The same main target is enough to clear the sub target; it need not be a different object.
  figure.IK->SetLookAtTarget(main, 0);
  EXPECT_FALSE(figure.Game.RunUntil([&] { return look.Target() != main; }, 5s));
}

TEST(LookAtPointPath, PlansItsDetourAndTime) {
  struct Case {
    Vector3 Source, Target;
    bool Clockwise;
    std::optional<Vector3> Waypoint;
    float Seconds;
  };
  TestGame game;
  const Object& owner = Object::Create("Owner");
  // Turning at 90 degrees/s with 90 degrees/s² takes 2 * sqrt(angle / 90) seconds below 90 degrees
  // and 1 + angle / 90 from there on: 22.5 degrees take 1 s, 330 take 4.67 s. The height moves at
  // 0.6 per second, so a rise of 3 takes 5 s and outlasts the 10-degree turn. The longer of the
  // two is the total.
  for (const Case& plan :
       std::vector<Case>{{AtBearing(0), AtBearing(22.5f), true, {}, 1},  // too short to reach full speed
                         {AtBearing(0), AtBearing(-30), true, {}, 1 + 330 / 90.0f},  // the long way, as told
                         {AtBearing(-45, 2), AtBearing(45, 2, 1), true, {{0, 0.5f, 3}}, 2},  // close in front
                         {{0, 0, 2}, {0, 0, -2}, true, {{3, 0, 0}}, 3},  // through the owner
                         {{0, 0, 2}, {0, 0, -2}, false, {{-3, 0, 0}}, 3},
                         {{1, 0, 1}, {1, 0, -1}, true, {{3, 0, 0}}, 2},        // one end behind
                         {AtBearing(0), AtBearing(10, 5, 3), true, {}, 5}}) {  // the height takes longer
    LookAtPointPath path;
    path.CreatePath(owner, plan.Source, plan.Target, 90, 90, 0.6f, plan.Clockwise);
    EXPECT_NEAR(path.TotalTime(), plan.Seconds, 1e-3f);
    // A missing waypoint counts as the zero vector on both sides. Where there is one, it lies 3
    // from the owner at the middle bearing and middle height, so the point swings round the owner
    // and not through it.
    EXPECT_THAT(path.Path().value_or(Vector3()), IsNear(plan.Waypoint.value_or(Vector3())));
  }
}

TEST(LookAtPointPath, KeepsToItsSenseAndDegeneratePlansNeverGiveNaN) {
  TestGame game;
  const Object& owner = Object::Create("Owner");
  game.Step();
  const auto follow = [&](Vector3 target, float speed, float accel, int frames) {
    LookAtPointPath path;
    Vector3 point = AtBearing(0);
    path.CreatePath(owner, point, target, speed, accel, 0.6f, true);
    for (int i = 0; i < frames; ++i) path.Update(point, 2, target);
    return point;
  };
  // After one second of speeding up the point has turned 90 / 2 = 45 degrees, clockwise although
  // -30 is nearer the other way. The whole 330 degrees need 4.67 s, so five seconds are enough to
  // arrive.
  EXPECT_NEAR(Bearing(follow(AtBearing(-30), 90, 90, 72)), 45, 1);
  EXPECT_NEAR(Bearing(follow(AtBearing(-30), 90, 90, 72 * 5)), -30, 0.5f);
  EXPECT_THAT(follow({0, 2, 5}, 90, 90, 72 * 4), IsNear({0, 2, 5}, 0.01f));
  // With no speed or no acceleration the point stays where it was, where a plain division would
  // give an infinite or undefined time.
  EXPECT_THAT(follow(AtBearing(40), 0, 90, 72), IsNear(AtBearing(0)));
  EXPECT_THAT(follow(AtBearing(40), 90, 0, 72), IsNear(AtBearing(0)));
}

TEST(PartsPath, APartFarFromTheTargetTurnsTheWayTheEyesDo) {
  TestGame game;
  const Object& owner = Object::Create("Owner");
  const PartsFloat rate{{90, 90, 90}};
  PartsPath paths;
  paths.LookDirectionAngleMinThreshold = {{30, 30, 30}};
  paths.LookDirectionAngleMaxThreshold = {{120, 120, 120}};
  // Takes the signed turn that each part still needs, positive clockwise, hence the negated
  // bearings for a target at 0.
  const auto senses = [&](float body, float head, float eyes) {
    paths.CreatePath(owner, {AtBearing(-body), AtBearing(-head), AtBearing(-eyes)}, AtBearing(0), rate, rate,
                     rate);
    return std::array{*paths.Body.IsClockwise(), *paths.Head.IsClockwise(), *paths.Eyes.IsClockwise()};
  };
  // The eyes turn clockwise in all three rows. A body that needs -150 goes along with them when
  // they need 100, but takes its own shorter way when they need only 20; a head at -40 likewise
  // follows eyes at 50 and not eyes at 20.
  EXPECT_THAT(senses(-150, -20, 100), testing::ElementsAre(true, false, true));
  EXPECT_THAT(senses(-90, -40, 50), testing::ElementsAre(false, true, true));
  EXPECT_THAT(senses(-150, -40, 20), testing::ElementsAre(false, false, true));
}

TEST(LookSolver, WeightsRatesAndClampsShapeTheHeadsTurn) {
  using Solver = IKSolverAdvancedLookAt;
  struct Case {
    float Solver::* Field;
    float Value;
    Vector3 Direction;
  };
  const Vector3 wanted = engine::Normalized(Vector3(1, 1, 2));
  // Any weight above zero tried here gives the full turn, and only zero switches it off. The
  // target lies above the head, so the up rate halves the vertical part while the down rate
  // changes nothing.
  for (const Case& variant : std::vector<Case>{{&Solver::IKPositionWeight, 0.3f, wanted},
                                               {&Solver::IKPositionWeight, 0, Axis::Forward},
                                               {&Solver::HeadWeightY, 0, engine::Flat(wanted)},
                                               {&Solver::HeadLookUpRate, 0.5f, wanted * Vector3(1, 0.5f, 1)},
                                               {&Solver::HeadLookDownRate, 0.5f, wanted},
                                               {&Solver::ClampWeightHead, 1, Axis::Forward}}) {
    PosedFigure figure;
    // The manager is off so that it does not write its own values over the ones set here.
    figure.IK->SetEnabled(false);
    Solver& solver = figure.LookSolver();
    solver.BodyWeightX = solver.BodyWeightY = 0;
    solver.HeadWeightX = solver.HeadWeightY = 1;
    solver.HeadIKPosition = figure.Game.Find("Head")->Position() + wanted * 3.0f;
    solver.*variant.Field = variant.Value;
    figure.Game.Step(3);
    EXPECT_THAT(figure.Game.Find("Head")->Forward(), IsNear(engine::Normalized(variant.Direction), 1e-3f));
  }
}

TEST(LookSolver, RefusesABadChainWithTheFirstReason) {
  TestGame game;
  Object &root = Object::Create("Root"), &bone = Object::Create("Neck");
  IKSolverAdvancedLookAt solver;
  // Both the spine and the eyes hold a null here, and only the spine is reported. The wholly empty
  // chain after it is refused with the eyes' message.
  EXPECT_FALSE(solver.SetChain({nullptr}, bone, {nullptr}, root));
  EXPECT_FALSE(solver.SetChain({}, nullptr, {}, root));
  EXPECT_FALSE(solver.SetChain({}, nullptr, {bone, bone}, root));
  EXPECT_THAT(game.Log().Complaints(),
              testing::ElementsAre(
                  "IKSolverAdvancedLookAt spine setup is invalid. Can't initiate solver.",
                  "IKSolverAdvancedLookAt eyes setup is invalid. Can't initiate solver.",
                  "Neck is represented multiple times in a single IK chain. Can't initiate solver."));
  EXPECT_TRUE(solver.SetChain({bone}, nullptr, {}, root));
  EXPECT_THAT(solver.BodyIKPosition, IsNear({0, 0, 3}));
  EXPECT_TRUE(solver.GetPoint(bone));
}

TEST(Aim, GlidesFromTheHandsOwnDirectionAndLetsGo) {
  PosedFigure figure;
  const Ref<engine::AimIK> aim = figure.Game.Find<engine::AimIK>("Figure");
  const Ref<Object> hand = figure.Game.Find("RightHand"), target = figure.Game.Find("Ahead");
  // The right hand points along its own +x axis. The aim point starts on that axis, as far out as
  // the target is, so the hand does not snap when the solver takes over.
  const Vector3 start =
      hand->Position() + Axis::Right * engine::Distance(hand->Position(), target->Position());
  EXPECT_FALSE(aim->IsEnabled());
  figure.IK->SetAimTarget(true, target, {}, 0, false);  // that hand has no solver
  figure.IK->SetAimTarget(false, target, {}, 1, false);
  figure.Game.Step();
  EXPECT_NEAR(engine::Distance(aim->Solver.IKPosition, start), 0.1f, 1e-4f);
  figure.Game.Run(1.5s);
  EXPECT_LT(engine::Angle(hand->Right(), target->Position() - hand->Position()), 0.5f);

  target->Destroy();
  figure.Game.Step(2);
  EXPECT_FALSE(aim->IsEnabled());
  EXPECT_EQ(aim->Solver.IKPositionWeight, 0);
}

TEST(Aim, OnlyTheLatestDeferredRequestAppliesAndOnlyAtTheNextEvent) {
  PosedFigure figure(R"(
  clips: {Raise: {length: 1, loop: true, events: [{time: 0.5, name: AimSolverEvent}]}}
  layers: [{name: Base, states: [{name: s, clip: Raise}]}]
)");
  const engine::AimSolver& solver = figure.Game.Find<engine::AimIK>("Figure")->Solver;
  figure.IK->SetAimTarget(false, figure.Game.Find("Right"), {}, 0, true);
  // Replaces the request above before the clip's event at 0.5 s. The expected height of 2.6 is the
  // target's 1.6 plus the offset of 1.
  figure.IK->SetAimTarget(false, figure.Game.Find("Ahead"), {0, 1, 0}, 0, true);
  figure.Game.Run(0.45s);
  EXPECT_EQ(solver.IKPositionWeight, 0);
  figure.Game.Run(0.1s);
  EXPECT_EQ(solver.IKPositionWeight, 1);
  EXPECT_THAT(solver.IKPosition, IsNear({0, 2.6f, 5}));

  figure.IK->ResetIK();
  // Two more events pass in these 2 s, and neither brings back the request that was reset.
  figure.Game.Run(2s);
  EXPECT_EQ(solver.IKPositionWeight, 0);

  figure.Game.Find<AnimationEventListener>("Figure")->Destroy();
  figure.Game.Step();
  figure.IK->SetAimTarget(false, figure.Game.Find("Right"), {}, 0, true);
  figure.Game.Step();
  EXPECT_EQ(solver.IKPositionWeight, 1) << "with no listener there is nothing to wait for";
}

TEST(IKManager, SetsTheSolversUpAndRecordsTheFeetAfterThem) {
  PosedFigure figure;
  EXPECT_FALSE(figure.IK->GrounderRigIK()->IsEnabled());
  EXPECT_FALSE(figure.IK->GetIKEffector(static_cast<IKManager::EffectorType>(2)));
  engine::BipedSolver& solver = figure.IK->RigIK()->Solver;
  solver.LeftFootEffector.Position = {-0.1f, 0.3f, 0.2f};
  solver.LeftFootEffector.PositionWeight = 1;
  // The feet are recorded after the solver has run: the recorded position is the effector's, not
  // the animated one, which comes back after the reset.
  figure.Game.Step();
  EXPECT_EQ(solver.Iterations, 1);
  EXPECT_THAT(figure.IK->LateLeftFootPos(), IsNear({-0.1f, 0.3f, 0.2f}));
  figure.IK->ResetAll();
  figure.Game.Step();
  EXPECT_THAT(figure.IK->LateLeftFootPos(), IsNear({-0.1f, 0.1f, 0}));
}

}  // namespace
}  // namespace game

/*
 * Checks the limb solver on bare joint positions, then three solving components on a stick figure
 * in a running game. The solver tests rebuild the end of the limb from the returned turns and
 * compare it with the target. The component tests move targets or weights, step the game and read
 * the bones, also to see that the rest pose comes back or that results do not add up over frames.
 */
#include "engine/core/random.h"
#include "engine/ik/aim_ik.h"
#include "engine/ik/grounder.h"
#include "engine/ik/solve/two_bone.h"
#include "support/matchers.h"
#include "support/stick_figure.h"

namespace engine {
namespace {

using namespace test;

// Both turns apply to the original segments in the space of the joints; the lower one already
// contains the upper and must not be multiplied by it.
Vector3 EndAfter(const LimbJoints& limb, const LimbTurns& turns) {
  return limb.Root + turns.Upper * (limb.Middle - limb.Root) + turns.Lower * (limb.End - limb.Middle);
}

TEST(TwoBone, ReachesWhatItCanAndStretchesTowardsTheRest) {
  Random::Seed(3);
  const LimbJoints limb{{0, 1, 0}, {0, 0.5f, 0.1f}, {0, 0.1f, 0}};
  const float length = Distance(limb.Root, limb.Middle) + Distance(limb.Middle, limb.End);
  for (int i = 0; i < 500; ++i) {
    const Vector3 in_cube{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    // The bones are about 0.51 and 0.41 long, so the limb reaches from 0.10 to 0.92. Distances
    // from 0.15 up avoid the unreachable core, while those beyond 0.92 test the stretched limb.
    const Vector3 way = Normalized(in_cube) * Random::Range(0.15f, 1.5f);
    const Vector3 end = EndAfter(limb, SolveTwoBone(limb, limb.Root + way, Axis::Forward));
    ASSERT_THAT(end, IsNear(limb.Root + ClampLength(way, length), 2e-3f));
  }
}

TEST(TwoBone, AStraightKneeBendsByTheHintAndDegenerateLimbsStayFinite) {
  const LimbJoints straight{{0, 1, 0}, {0, 0.5f, 0}, {0, 0, 0}};
  // Two bones of 0.5 span 0.7, so the upper one leans about 0.71 towards the hint.
  EXPECT_GT((SolveTwoBone(straight, {0, 0.3f, 0}, Axis::Forward).Upper * Axis::Down).z, 0.5f);
  // This hint lies along the limb and gives no direction to bend in, yet the target must be
  // reached.
  EXPECT_THAT(EndAfter(straight, SolveTwoBone(straight, {0, 0.3f, 0}, Axis::Up)), IsNear({0, 0.3f, 0}));
  // With equal bones the limb can fold completely, which brings the end back to the root.
  EXPECT_THAT(EndAfter(straight, SolveTwoBone(straight, straight.Root, {})), IsNear(straight.Root, 1e-3f));
  EXPECT_THAT(SolveTwoBone({}, {1, 2, 3}, {}).Upper, IsTurnedAs({}));
}

TEST(BipedIK, AHandFollowsItsTargetByItsWeightsAndNothingPilesUp) {
  TestGame game;
  game.Load(StickFigure("") + "- {name: Cup, position: [0.3, 1.2, 0.4], rotation: [0, 0, 80]}");
  const Ref<Object> hand = game.Find("RightHand"), cup = game.Find("Cup");
  const Vector3 rest = hand->Position();
  IKEffector& effector = game.Find<BipedIK>("Figure")->Solver.RightHandEffector;
  effector.Target = cup;
  effector.PositionWeight = 0.5f;
  // Solving on top of the last frame's result would creep towards the cup during this second; a
  // single blend from the rest pose shows that each frame starts afresh.
  game.Run(1s);
  EXPECT_THAT(hand->Position(), IsNear(Lerp(rest, cup->Position(), 0.5f)));

  effector.PositionWeight = effector.RotationWeight = 1;
  game.Step();
  EXPECT_THAT(hand->Position(), IsNear(cup->Position()));
  EXPECT_THAT(hand->Rotation(), IsTurnedAs(cup->Rotation()));

  const Vector3 foot = game.Find("LeftFoot")->Position();
  cup->SetPosition({0.2f, 1.3f, 0.7f});
  game.Step();
  EXPECT_THAT(hand->Position(), IsNear(cup->Position(), 0.02f))
      << "beyond the arm's 0.6 m, so the spine leans";
  EXPECT_THAT(game.Find("LeftFoot")->Position(), IsNear(foot));

  // A default effector has neither target nor weights, so the hand returns to its rest position.
  effector = {};
  game.Step();
  EXPECT_THAT(hand->Position(), IsNear(rest));
}

TEST(Grounder, PutsEachFootOnItsOwnFloorAndLowersTheHipsForTheLower) {
  TestGame game;
  game.Load(StickFigure("- Grounder") + R"(
- {name: Step, position: [-0.55, -0.4, 0], components: [BoxCollider]}
- {name: Slope, position: [0.55, -0.61, 0], rotation: [-15, 0, 0], components: [BoxCollider]}
)");
  // The slope's surface lies 0.5 / cos 15°, about 0.518, above its centre, so low is about -0.092.
  // The step's top is at -0.4 + 0.5 = 0.1.
  const float hips = game.Find("Hips")->Position().y, low = -0.61f + 0.5f / std::cos(15 * DegToRad);
  game.Run(1s);
  // The first 0.1 of the height is the foot's own above its floor, the second is the step.
  EXPECT_THAT(game.Find("LeftFoot")->Position(), IsNear({-0.1f, 0.1f + 0.1f, 0}, 1e-3f));
  EXPECT_THAT(game.Find("RightFoot")->Position(), IsNear({0.1f, 0.1f + low, 0}, 1e-3f));
  EXPECT_THAT(game.Find("RightFoot")->Rotation(), IsTurnedAs(Euler(-15, 0, 0)));
  // The hips sink by the lower floor so that the right leg can reach it.
  EXPECT_NEAR(game.Find("Hips")->Position().y, hips + low, 1e-3f);

  game.Find<Grounder>("Figure")->SetWeight(0);
  game.Step();
  EXPECT_EQ(game.Find("Hips")->Position().y, hips);
}

TEST(AimIK, PointsAtNearAndFarTargetsAndHalfwayAtHalfWeight) {
  TestGame game;
  game.Load(StickFigure(
      R"(- AimIK: {solver: {transform: "**/RightHand", axis: [1, 0, 0], bones: [{bone: "**/RightUpperArm"}, {bone: "**/RightLowerArm", weight: 0.3}]}})"));
  const Ref<Object> hand = game.Find("RightHand");
  AimSolver& solver = game.Find<AimIK>("Figure")->Solver;
  for (const Vector3& target : {Vector3(0.5f, 1, 1), Vector3(-3, 4, 2), Vector3(0.2f, 1.4f, 50)}) {
    solver.IKPosition = target;
    game.Step();
    EXPECT_LT(Angle(hand->Right(), target - hand->Position()), 1) << Format("{0}", target);
  }
  solver.IKPositionWeight = 0.5f;
  game.Run(1s);
  // The last target is far ahead and so about 90 degrees from the hand's rest direction; half the
  // weight gives half the turn.
  EXPECT_NEAR(Angle(hand->Right(), Axis::Right), 45, 1);

  hand->Parent()->Destroy();
  game.Step(2);  // a lost bone ends the solving without an error
}

}  // namespace
}  // namespace engine

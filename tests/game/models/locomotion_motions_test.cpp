/*
 * Checks that her walk matches its animator parameters and does not slide. `Walk` sets the
 * parameters and waits for the locomotion state; the tests then measure 72 frames, which make up
 * one second, by comparing poses before and after each step. One character is kept through all
 * orders, so each order also starts from the motion of the one before.
 */
#include "posed_character.h"

using namespace engine;
using namespace test;

namespace {

struct Order {
  float Strafe, Speed, Direction;
};

/// Most of these lie between the clips of the blend.
constexpr Order Orders[] = {{0, 0, 0},     {0, 0.2f, 0},  {0, 0.5f, 0},     {0, 0.85f, 0},
                            {0, -0.5f, 0}, {0.5f, 0, 0},  {-0.3f, 0.4f, 0}, {0.4f, -0.4f, 0},
                            {0, 0, 0.5f},  {0, 0, -0.2f}, {0, 0.7f, 0.15f}};

// Waits until any transition is over and then takes one more step, so that blending does not enter
// the measurement. A failed assertion leaves only this helper, and the caller goes on measuring.
void Walk(PosedCharacter& lirra, const Order& order) {
  lirra.Animator->SetApplyRootMotion(true);
  lirra.Animator->SetBool("Common_IsLocomotion", true);
  lirra.Animator->SetFloat("Common_StrafeSpeed", order.Strafe);
  lirra.Animator->SetFloat("Common_Speed", order.Speed);
  lirra.Animator->SetFloat("Common_Direction", order.Direction);
  ASSERT_TRUE(lirra.Reaches("Base Layer.Locomotion.Locomotion"));
  lirra.Game.Step();
}

std::string Describe(const Order& order) {
  return Format("{0} {1} {2}", order.Strafe, order.Speed, order.Direction);
}

}  // namespace

TEST(LirraWalk, MovesAndTurnsAsFastAsTheParametersSay) {
  PosedCharacter lirra;
  const Ref<Object> body = lirra.Game.Find("Character/Model");
  std::vector<Order> orders(std::begin(Orders), std::end(Orders));
  // A faster pace that is checked for speed only; the foot test does not include it.
  orders.push_back({0, 1.6f, 0});
  for (const Order& order : orders) {
    SCOPED_TRACE(Describe(order));
    Walk(lirra, order);
    Vector3 travelled;
    float turned = 0;
    for (int frame = 0; frame < 72; ++frame) {
      const Pose before = body->WorldPose();
      lirra.Game.Step();
      // Each move is turned into the frame her body had before the step. In world axes, an order
      // that also turns her would bend the path and the sum would no longer equal strafe and
      // speed.
      travelled += Inverse(before.Rotation) * (body->Position() - before.Position);
      turned += SignedAngle(before.Rotation * Axis::Forward, body->Forward(), Axis::Up);
    }
    EXPECT_THAT(travelled, IsNear({order.Strafe, 0, order.Speed}, 0.02f));
    EXPECT_NEAR(turned, order.Direction * 240, 1.5f);
  }
}

TEST(LirraWalk, AlwaysHasOneFootStillOnTheFloor) {
  PosedCharacter lirra;
  // Four points: heel and ball of each foot, just under the bone.
  const auto soles = [&] {
    std::vector<Vector3> points;
    for (const char* foot : {"SKLq_L_Foot", "SKLq_R_Foot"}) {
      for (const float heel_or_ball : {-0.04f, 0.11f})
        points.push_back(lirra.Game.Find(foot)->TransformPoint({0, -0.07f, heel_or_ball}));
    }
    return points;
  };
  for (const Order& order : Orders) {
    SCOPED_TRACE(Describe(order));
    Walk(lirra, order);
    float slid = 0, furthest_from_floor = 0;
    for (int frame = 0; frame < 72; ++frame) {
      const std::vector<Vector3> before = soles();
      lirra.Game.Step();
      const std::vector<Vector3> after = soles();
      float least_move = Infinity;
      for (size_t i = 0; i < after.size(); ++i)
        least_move = std::min(least_move, Length(Flat(after[i] - before[i])));
      // The point that moved least is taken as the planted one. Its horizontal movement should be
      // nearly zero in each frame, whichever foot carries her, so the sum is how far she slid.
      slid += least_move;
      // The absolute height of the lowest point catches feet that sink into the floor as well as
      // feet that float.
      furthest_from_floor =
          std::max(furthest_from_floor, std::abs(std::ranges::min(after, {}, &Vector3::y).y));
    }
    EXPECT_LT(slid, 0.05f) << "metres in a second";
    EXPECT_LT(furthest_from_floor, 0.02f);
  }
}

TEST(LirraWalk, AFixedTurnIsOneQuarterTurnOnTheSpot) {
  for (const int direction : {-1, 1}) {
    PosedCharacter lirra;
    lirra.Animator->SetInteger("Common_FixedTurn", direction);
    // The parameter is never reset, and four seconds would leave time to go on turning. She must
    // stop at 90 degrees and be idle.
    lirra.Game.Run(4s);
    EXPECT_THAT(lirra.Game.Find("Character")->Rotation(), IsTurnedAs(Euler(0, 90.0f * direction, 0), 1));
    EXPECT_THAT(lirra.At("Character"), IsNear({}, 0.005f));
    EXPECT_TRUE(lirra.Animator->GetCurrentStateInfo(0).IsTag("Idle"));
  }
}

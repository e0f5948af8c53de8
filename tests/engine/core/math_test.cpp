/*
 * Pins down the conventions of the math, curve and random functions with small worked values.
 * Rotations are compared by their effect or as turns, because different angles and quaternions can
 * describe the same one.
 */
#include "engine/core/math.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "support/matchers.h"

namespace {

using namespace engine;
using namespace test;

TEST(Math, TurnsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
  EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
  // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
  // would end elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
  EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90, 1e-3);
  EXPECT_THAT(LookRotation({1, -1, 0}), IsTurnedAs(Euler(45, 90, 0)));
}

TEST(Math, EulerAnglesReadBackInOneTurnAlsoAtThePoles) {
  EXPECT_THAT(ToEuler(Euler(-10, -20, 30)), IsNear({350, 340, 30}, 1e-3f));
  for (const Vector3& angles : {Vector3{90, 30, 10}, {-90, 30, 10}, {170, 5, -100}}) {
    EXPECT_THAT(Euler(ToEuler(Euler(angles))), IsTurnedAs(Euler(angles)));
  }
}

TEST(Math, DegenerateInputsGiveNoNaN) {
  EXPECT_EQ(Normalized(Vector3{1e-6f, 0, 0}), Vector3{});
  EXPECT_EQ(Angle(Vector3{}, Axis::Up), 0);
  EXPECT_EQ(AngleAxis(40, {}), Quaternion{});
  EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), Quaternion{});
  EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
  EXPECT_THAT(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
  EXPECT_EQ(Progress(0, 0), 1);
  // With the bounds swapped the lower one wins, since 5 is below 7.
  EXPECT_EQ(Clamp(5, 7, 3), 7);
}

TEST(Math, BlendsClampAndTakeTheShorterArc) {
  EXPECT_EQ(Lerp(0, 10, 2), 10);
  // A negated quaternion is the same turn, so the blend has to flip its sign to get 45 degrees.
  EXPECT_THAT(Lerp(Quaternion{}, -Euler(0, 90, 0), 0.5f), IsTurnedAs(Euler(0, 45, 0)));
  // The lengths 1 and 3 blend to 2 while the direction turns halfway.
  EXPECT_THAT(Slerp(Axis::Forward, Axis::Right * 3.0f, 0.5f), IsNear(Normalized(Vector3{1, 0, 1}) * 2.0f));
  // The short way from 350 to 10 is +20, and the result is not wrapped back to 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-3);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  float value = 0, velocity = 0;
  for (int i = 0; i < 200; ++i) ASSERT_LE(value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 72.0f), 1);
  EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Curve, IsHermiteHeldAtTheEndsAndZeroWhenEmpty) {
  EXPECT_EQ(Curve().Evaluate(1), 0);
  const Curve eased = Curve::EaseInOut(1, 2, 3, 4);
  EXPECT_EQ(eased.Evaluate(0), 2);
  EXPECT_EQ(eased.Evaluate(9), 4);
  // A quarter of the way, 3t² - 2t³ is 0.15625, which times the rise of 2 gives 0.3125 above 2.
  EXPECT_FLOAT_EQ(eased.Evaluate(1.5f), 2.3125f);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 4).Evaluate(1.5f), 2.5f);
}

TEST(Random, RepeatsForASeedAndExcludesTheUpperInteger) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> values(100);
    for (int& value : values) value = Random::Range(-1, 2);
    return values;
  };
  EXPECT_EQ(draw(), draw());
  EXPECT_EQ(std::ranges::min(draw()), -1);
  EXPECT_EQ(std::ranges::max(draw()), 1);
}

}  // namespace

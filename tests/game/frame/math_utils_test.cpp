/*
 * Checks the angle, rotation, segment and easing helpers against values worked out by hand, with
 * most weight on the edges: half turns, infinite angles, segments that shrink to a point and steps
 * that would overshoot. The pure functions are tested through tables of cases; the transform
 * helpers need a running game with a parent and child, since they work on world values.
 */
#include "game/frame/util/math_utils.h"

#include "game/frame/util/easing.h"
#include "game/frame/util/transform_extension.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace {

using namespace game;
using namespace test;
using engine::AngleAxis;

TEST(MathUtils, WrappingEndsForHugeAndInfiniteAngles) {
  // These three are the same half turn; the range is open at -180 and closed at 180, so the
  // positive form is answered.
  for (const float angle : {-180.0f, 540.0f, -540.0f}) EXPECT_EQ(MathUtils::NormalizeAngle(angle), 180);
  // Neighbouring floats near 1e30 lie far more than 360 apart, so taking off one turn at a time
  // would leave the value unchanged and never end.
  EXPECT_LE(std::abs(MathUtils::NormalizeAngle(1e30f)), 180);
  EXPECT_EQ(MathUtils::NormalizeAngle(engine::Infinity), engine::Infinity);
  // Each angle is moved by whole turns to within 180 degrees of its partner: 10 beside 350 becomes
  // 370, 700 beside 0 becomes -20, and -90, exactly a half turn from 90, takes the upper end, 270.
  EXPECT_THAT(MathUtils::NormalizeAngle({10, -90, 700}, {350, 90, 0}), IsNear({370, 270, -20}));
}

TEST(MathUtils, SwingTimesTwistIsTheRotationAlsoAtRestAndAtAHalfTurn) {
  // A half turn about Up has practically nothing in either the Right or the scalar component, so
  // there is no twist to normalise and the identity has to be given.
  const std::pair<Quaternion, Quaternion> rotations_and_twists[] = {
      {Quaternion(), Quaternion()},
      {AngleAxis(180, Axis::Up), Quaternion()},
      {AngleAxis(40, Axis::Up) * AngleAxis(70, Axis::Right), AngleAxis(70, Axis::Right)}};
  for (const auto& [rotation, expected] : rotations_and_twists) {
    const auto [swing, twist] = MathUtils::DecomposeSwingTwist(rotation, Axis::Right);
    EXPECT_THAT(twist, IsTurnedAs(expected));
    EXPECT_THAT(swing * twist, IsTurnedAs(rotation));
  }
}

TEST(MathUtils, SegmentsMeetOnlyWhereTheyTouch) {
  struct Case {
    Vector2 P1, P2, P3, P4;
    std::optional<Vector2> Meeting;
  };
  // In the second case the lines cross at (2, 2), beyond the first segment's end. Segments that
  // overlap on one line answer the middle of the shared part: (0, 2) to (0, 4) gives (0, 3). In
  // the last four at least one segment is a single point, which meets the other only by lying on
  // it.
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, Vector2{1, 1}},
      {{0, 0}, {1, 1}, {0, 4}, {4, 0}, {}},
      {{0, 0}, {1, 0}, {1, 0}, {3, 0}, Vector2{1, 0}},
      {{0, 0}, {0, 4}, {0, 2}, {0, 8}, Vector2{0, 3}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {}},
      {{5, 0}, {5, 0}, {0, 0}, {1, 0}, {}},
      {{1, 0}, {1, 0}, {0, 0}, {2, 0}, Vector2{1, 0}},
      {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {}},
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}, Vector2{1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(MathUtils::LineIntersect(c.P1, c.P2, c.P3, c.P4) == c.Meeting) << "case " << &c - cases;
  }
}

TEST(MathUtils, LimitedStepsNeverPassTheTargetAndAxisLerpGoesThePositiveWay) {
  // The change of 9 is cut to the largest step, 3; in the next line even 3 would pass the target
  // 2, so the result stops there.
  EXPECT_EQ(MathUtils::ClampChange(9, 0, 10, 1, 3), 3);
  EXPECT_EQ(MathUtils::ClampChange(9, 0, 2, 1, 3), 2);
  // A share of 0 would not move at all, but the smallest step of 1 takes 10 to 9.
  EXPECT_EQ(MathUtils::LerpMinMax(10, 0, 0, 1, 3), 9);
  // Going the positive way, -10 degrees is reached as 350, and half of that is 175.
  EXPECT_THAT(MathUtils::LerpAroundAxis({}, AngleAxis(-10, Axis::Up), 0.5f, Axis::Up),
              IsTurnedAs(AngleAxis(175, Axis::Up)));
  EXPECT_NEAR(MathUtils::SignedAngleY({0, 5, 1}, {-1, 0, 0}), -90, 1e-3);
}

TEST(Easing, MirroredCurvesMatchTheirClosedForms) {
  // The last number is the share of the way from 2 to 12. Inputs of 1.5 show that Linear stops at
  // 1 while EaseInQuad runs on to 1.5 squared, 2.25.
  const std::tuple<float (*)(float, float, float), float, float> cases[] = {
      {Easing::Linear, 1.5f, 1},
      {Easing::EaseInQuad, 1.5f, 2.25f},
      {Easing::EaseOutQuad, 0.25f, 0.4375f},
      {Easing::EaseInOutCubic, 0.75f, 0.9375f},
      {Easing::EaseOutSine, 1 / 3.0f, 0.5f},
      {Easing::EaseOutExpo, 0.1f, 0.5f},
      {Easing::EaseOutCirc, 0.2f, 0.6f},
      {Easing::EaseOutBounce, 0.5f, 0.765625f},
      {Easing::EaseInOutBounce, 1, 1},
      {Easing::EaseInOutBack, 0.25f, -0.0996818f},
      {Easing::EaseOutElastic, 0.1f, 1.25f},
      {Easing::EaseInOutElastic, 0.55f, 1.125f},
  };
  for (const auto& c : cases) {
    const auto& [ease, value, share] = c;
    EXPECT_NEAR(ease(2, 12, value), 2 + 10 * share, 1e-4) << "case " << &c - cases;
  }
}

TEST(TransformExtension, SettingOneWorldAngleKeepsTheOthers) {
  TestGame game;
  // B has no rotation of its own, so its world angles of 20 and 10 come from A and must survive
  // the change of y.
  const Ref<Object> child = game.Load("[{name: A, rotation: [20, 30, 10], children: [{name: B}]}]").Find("B");
  TransformExtension::SetEulerAnglesY(*child, 90);
  TransformExtension::AddPositionZ(*child, 2);
  EXPECT_THAT(child->EulerAngles(), IsNear({20, 90, 10}, 1e-3f));
  EXPECT_THAT(child->Position(), IsNear({0, 0, 2}));
}

}  // namespace

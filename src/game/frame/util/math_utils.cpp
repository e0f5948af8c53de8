/*
 * Works out angles, limited steps and plane geometry on top of the engine's vector functions. The
 * interpolations share ClampChange for their limits, and the angle overloads share the scalar
 * NormalizeAngle. LineIntersect solves crossing segments itself and passes collinear ones to
 * MiddleOfOverlap. The functions keep no state, and those that can fail answer with an empty
 * optional or false.
 */
#include "game/frame/util/math_utils.h"

#include <algorithm>
#include <array>

namespace game::MathUtils {
namespace {

using engine::Approximately;

// The 2D cross product: 0 for parallel vectors, positive when b lies counter-clockwise of a.
float Perp(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool IsUnit(float value) { return value >= 0 && value <= 1; }

// Expects four points already known to be on one line, unless both segments are single points.
std::optional<Vector2> MiddleOfOverlap(std::array<Vector2, 4> points) {
  const auto [p1, p2, p3, p4] = points;
  if (p1 == p2 && p3 == p4) return p1 == p3 ? std::optional(p1) : std::nullopt;

  // Compares along x unless the line is vertical, where all x are equal and only y tells the
  // points apart. A segment that is a single point leaves the choice to the other.
  const int axis = (p1 == p2 ? p3.x != p4.x : p1.x != p2.x) ? 0 : 1;
  const auto [first_low, first_high] = std::minmax({p1[axis], p2[axis]});
  const auto [second_low, second_high] = std::minmax({p3[axis], p4[axis]});
  if (first_high < second_low || first_low > second_high) return std::nullopt;
  // Once sorted, the two inner points bound the overlap: 0..4 and 2..6 give 2 and 4, so the middle
  // is 3.
  std::ranges::sort(points, {}, [axis](Vector2 point) { return point[axis]; });
  return (points[1] + points[2]) / 2.0f;
}

}  // namespace

float SqrMagnitudeXZ(Vector3 a, Vector3 b) { return engine::SqrLength(engine::Flat(a - b)); }

float SignedAngleY(Vector3 dir_a, Vector3 dir_b) {
  return engine::SignedAngle(engine::Flat(dir_a), engine::Flat(dir_b), Axis::Up);
}

float SignedAngle(Vector2 origin, Vector2 vec) {
  return origin == vec ? 0 : engine::SignedAngle(Vector2{0, 1}, vec - origin);
}

float AngleAroundAxis(Vector3 dir_a, Vector3 dir_b, Vector3 axis) {
  return engine::SignedAngle(engine::ProjectOnPlane(dir_a, axis), engine::ProjectOnPlane(dir_b, axis), axis);
}

// `b * Inverse(a)` is the turn that leads from a to b. Its own axis may point against `axis`, and
// then the sign flips: 30 about the opposite axis is -30. The whole angle is used, not just the
// part about `axis`.
float AngleAroundAxis(Quaternion a, Quaternion b, Vector3 axis) {
  const auto [angle, turn_axis] = engine::ToAngleAxis(b * engine::Inverse(a));
  return engine::DeltaAngle(0, engine::Angle(axis, turn_axis) > 90 ? -angle : angle);
}

Quaternion LerpAroundAxis(Quaternion q1, Quaternion q2, float t, Vector3 axis) {
  if (t <= 0) return q1;
  if (t >= 1) return q2;
  const float angle = AngleAroundAxis(q1, q2, axis);
  // A negative angle goes the other way round: -90 becomes 270, so t = 0.5 turns by 135.
  return q1 * engine::AngleAxis(engine::Lerp(0, angle < 0 ? angle + 360 : angle, t), axis);
}

// From 10 down to 0 with limits 2 and 4, the result stays within 6..8. If b is nearer than `min`,
// both bounds collapse onto b, so the step ends there.
float ClampChange(float value, float a, float b, float min, float max) {
  if (a > b) return engine::Clamp(value, std::max(b, a - max), std::max(b, a - min));
  return engine::Clamp(value, std::min(b, a + min), std::min(b, a + max));
}

float LerpMinMax(float a, float b, float t, float min, float max) {
  return ClampChange(engine::Lerp(a, b, t), a, b, min, max);
}

float LerpAngleMinMax(float a, float b, float t, float min, float max) {
  return ClampChange(engine::LerpAngle(a, b, t), a, b, min, max);
}

// The two limits are independent, so the height may arrive before the horizontal position, or
// after it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance_delta_xz,
                    float max_distance_delta_y) {
  Vector3 moved = engine::MoveTowards(engine::Flat(current), engine::Flat(target), max_distance_delta_xz);
  moved.y = engine::MoveTowards(current.y, target.y, max_distance_delta_y);
  return moved;
}

Vector3 ProjectVectorOntoPlane(Vector3 point, Vector3 plane_normal) {
  return engine::ProjectOnPlane(point, engine::Normalized(plane_normal));
}

float NormalizeAngle(float angle) {
  if (!std::isfinite(angle)) return angle;
  // `remainder` can give -180 as well as 180: 540 comes out as -180 and is turned into 180, which
  // keeps the range open below.
  const float wrapped = std::remainder(angle, 360.0f);
  return wrapped == -180 ? 180 : wrapped;
}

Vector3 NormalizeAngle(Vector3 angle) {
  return {NormalizeAngle(angle.x), NormalizeAngle(angle.y), NormalizeAngle(angle.z)};
}

Vector3 NormalizeAngle(Vector3 angle, Vector3 ref_angle) {
  for (int i = 0; i < 3; ++i) {
    const float offset = angle[i] - ref_angle[i];
    // A component already in range is left alone, which spares it rounding. With 350 against 10,
    // the offset 340 becomes -20 and the result is -10.
    if (std::isfinite(offset) && (offset <= -180 || offset > 180))
      angle[i] = ref_angle[i] + NormalizeAngle(offset);
  }
  return angle;
}

Vector3 AbsVector(Vector3 v) { return glm::abs(v); }

SwingTwist DecomposeSwingTwist(Quaternion q, Vector3 twist_axis) {
  const Vector3 vector_part{q.x, q.y, q.z};
  // With almost no vector part there is no axis to split by, so both parts keep their defaults.
  if (engine::SqrLength(vector_part) < engine::Epsilon) return {};
  // A half-turn that is all swing leaves only rounding noise here, which must not become a twist.
  const Quaternion along_axis(q.w, engine::Project(vector_part, twist_axis));
  const Quaternion twist =
      QuaternionExtension::Magnitude(along_axis) < 1e-6f ? Quaternion() : engine::Normalized(along_axis);
  return {q * engine::Inverse(twist), twist};
}

// Solves p1 + t * (p2 - p1) = p3 + u * (p4 - p3), where t comes from `numerator_a` and u from
// `numerator_b`. Both must lie in 0..1. For (0,0)-(2,2) and (0,2)-(2,0) both are -4 / -8 = 0.5,
// which gives (1,1).
std::optional<Vector2> LineIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const float denominator = Perp(p2 - p1, p4 - p3);
  const float numerator_a = Perp(p4 - p3, p1 - p3);
  const float numerator_b = Perp(p2 - p1, p1 - p3);
  if (!Approximately(denominator, 0)) {
    const float t = numerator_a / denominator;
    return IsUnit(numerator_b / denominator) && IsUnit(t) ? std::optional(p1 + (p2 - p1) * t) : std::nullopt;
  }
  // Both are needed: a segment that is a single point makes one numerator 0 wherever it lies.
  const bool is_collinear = Approximately(numerator_a, 0) && Approximately(numerator_b, 0);
  return is_collinear ? MiddleOfOverlap({p1, p2, p3, p4}) : std::nullopt;
}

bool NearestPointOnLine(Vector3 line_pt1, Vector3 line_pt2, Vector3 point, Vector3& nearest,
                        bool allow_extended_line) {
  const Vector3 line = line_pt2 - line_pt1;
  if (Approximately(engine::SqrLength(line), 0)) {
    nearest = {};
    return false;
  }
  const Vector3 direction = engine::Normalized(line);
  // The signed distance from `line_pt1`. On a line of length 5, a value of 7 still writes
  // `nearest`, but counts only if the line may be extended.
  const float along = engine::Dot(point - line_pt1, direction);
  nearest = line_pt1 + direction * along;
  return allow_extended_line || (along >= 0 && along <= engine::Length(line));
}

}  // namespace game::MathUtils

// Angles in degrees, flat geometry and limited interpolation.
#pragma once

#include <optional>
#include <ranges>
#include <utility>

#include "game/frame/prelude.h"

namespace game {
namespace MathUtils {

/// The squared distance, heights ignored.
float SqrMagnitudeXZ(Vector3 a, Vector3 b);
/// The turn from a to b as seen from above, -180..180; clockwise is positive.
float SignedAngleY(Vector3 dir_a, Vector3 dir_b);
/// From straight up to `vec - origin`; counter-clockwise is positive.
float SignedAngle(Vector2 origin, Vector2 vec);
float AngleAroundAxis(Vector3 dir_a, Vector3 dir_b, Vector3 axis);
/// Above -180 and up to 180.
float AngleAroundAxis(Quaternion a, Quaternion b, Vector3 axis);
/// Always turns the positive way round the axis, even when that is the long way.
Quaternion LerpAroundAxis(Quaternion q1, Quaternion q2, float t, Vector3 axis);

/// Makes the step from a to `value` at least `min` and at most `max`, without passing b.
float ClampChange(float value, float a, float b, float min, float max);
float LerpMinMax(float a, float b, float t, float min, float max);
/// The limits apply to a and b as they are, unwrapped.
float LerpAngleMinMax(float a, float b, float t, float min, float max);
Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance_delta_xz, float max_distance_delta_y);
Vector3 ProjectVectorOntoPlane(Vector3 point, Vector3 plane_normal);

/// Into (-180, 180]. A value that is not finite comes back as it is.
float NormalizeAngle(float angle);
Vector3 NormalizeAngle(Vector3 angle);
/// Each component into (r - 180, r + 180], r being that of `ref_angle`.
Vector3 NormalizeAngle(Vector3 angle, Vector3 ref_angle);
Vector3 AbsVector(Vector3 v);

struct SwingTwist {
  Quaternion Swing, Twist;
};
/// q = Swing * Twist, where Twist turns about the axis.
SwingTwist DecomposeSwingTwist(Quaternion q, Vector3 twist_axis);

/// Where the segments p1-p2 and p3-p4 meet; for collinear ones, the middle of their overlap.
std::optional<Vector2> LineIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
/// Writes the projection of `point` onto the line, even beyond the segment, and answers whether it counts.
/// A line of no length gives zero and false.
bool NearestPointOnLine(Vector3 line_pt1, Vector3 line_pt2, Vector3 point, Vector3& nearest,
                        bool allow_extended_line);

}  // namespace MathUtils

namespace QuaternionExtension {

inline float Magnitude(Quaternion q) { return std::sqrt(glm::dot(q, q)); }

}  // namespace QuaternionExtension

namespace AlgorithmUtils {

template <class T>
void Swap(T& x, T& y) {
  std::swap(x, y);
}

/// Fisher-Yates, on the game's random stream.
void Shuffle(std::ranges::random_access_range auto& items) {
  for (auto i = static_cast<int32_t>(std::ssize(items)) - 1; i > 0; --i)
    Swap(items[i], items[engine::Random::Range(0, i + 1)]);
}

}  // namespace AlgorithmUtils
}  // namespace game

/*
 * Supplies the maths for colour, easing, vectors and rotations, with angles in degrees. Larger
 * functions lean on smaller ones: scalar damping runs through the vector version, and turning one
 * direction into another serves both vector Slerp and LookRotation. Many functions give degenerate
 * input, such as a zero vector, a fallback of its own before they divide or normalize.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {
namespace {

// Rounding can push a cosine just past 1, where acos gives NaN.
float AcosDegrees(float cosine) { return std::acos(Clamp(cosine, -1, 1)) * RadToDeg; }

Vector3 AnyPerpendicular(Vector3 unit) {
  // Changes the helper axis when `unit` is nearly vertical, as the cross product would otherwise
  // shrink towards zero.
  return Normalized(Cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

}  // namespace

float SrgbToLinear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
  return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude; the fixed floor takes over near zero.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

float Repeat(float value, float length) {
  // Floor wraps negatives upwards: -30 over 360 gives 330. The clamp catches rounding at the ends.
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
  // Takes the short way round: 350 to 10 gives 20, 10 to 350 gives -20. An exact half turn stays
  // at +180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float max_delta) {
  return std::abs(target - current) <= max_delta ? target : current + Sign(target - current) * max_delta;
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                 float max_speed) {
  Vector3 along_x{velocity, 0, 0};
  const Vector3 result =
      SmoothDamp(Vector3{current, 0, 0}, {target, 0, 0}, along_x, smooth_time, delta_time, max_speed);
  velocity = along_x.x;
  return result.x;
}

Vector3 ClampLength(Vector3 v, float max_length) {
  const float length = Length(v);
  return length > max_length && length > 0 ? v * (max_length / length) : v;
}

Vector3 Project(Vector3 v, Vector3 direction) {
  const float square = SqrLength(direction);
  // Dividing by the squared length means `direction` need not be a unit vector.
  return square < std::numeric_limits<float>::min() ? Vector3{} : direction * (Dot(v, direction) / square);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

float Angle(Vector3 a, Vector3 b) {
  if (IsZero(a) || IsZero(b)) return 0;
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg;  // unlike acos, precise near 0 and 180
}

float Angle(Vector2 a, Vector2 b) { return Angle(Vector3(a, 0), Vector3(b, 0)); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The axis only decides the sign; the size is the full angle between the vectors.
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
  return SignedAngle(Vector3(from, 0), Vector3(to, 0), Axis::Forward);
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  if (IsZero(a) || IsZero(b)) return Lerp(a, b, t);
  // Direction and length blend apart: halfway between lengths 1 and 3 the result has length 2,
  // where a plain Lerp would cut the corner.
  return Slerp(Quaternion{}, FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance) {
  const float distance = Distance(current, target);
  if (distance == 0 || distance <= max_distance) return target;
  return current + (target - current) * (max_distance / distance);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smooth_time, float delta_time,
                   float max_speed) {
  if (delta_time <= 0) return current;
  smooth_time = std::max(smooth_time, 1e-4f);
  const float stiffness = 2 / smooth_time;
  const float decay = std::exp(-stiffness * delta_time);
  // Caps the speed by pulling a far target closer: with a smooth time of 0.5 and a top speed of
  // 10, the spring sees at most 5 units.
  const Vector3 offset = ClampLength(current - target, max_speed * smooth_time);
  const Vector3 drift = (velocity + stiffness * offset) * delta_time;
  // The exact solution of a critically damped spring over the step, so long frames stay stable.
  const Vector3 result = current - offset + (offset + drift) * decay;
  // Past the target along the way there, the result snaps to it and the velocity is cleared, so no
  // swing back follows.
  const bool overshoots = Dot(target - current, result - target) > 0;
  velocity = overshoots ? Vector3{} : (velocity - stiffness * drift) * decay;
  return overshoots ? target : result;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const float length = Length(axis);
  if (length < 1e-15f) return {};
  const float half = degrees * DegToRad / 2;
  return {std::cos(half), axis * (std::sin(half) / length)};
}

AngleAndAxis ToAngleAxis(Quaternion q) {
  q = Normalized(q);
  const Vector3 vector{q.x, q.y, q.z};
  const float sine = Length(vector);
  // With almost no rotation the axis is undefined, so Right stands in.
  return {2 * std::atan2(sine, q.w) * RadToDeg, sine < 1e-7f ? Axis::Right : vector / sine};
}

// Applied from right to left: roll about z, then pitch about x, then yaw about y.
Quaternion Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
         AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion q) {
  const glm::mat3 m = glm::mat3_cast(Normalized(q));
  const Vector3& forward = m[2];
  // Never negative, so pitch stays within 90 degrees of level. A pitch of 100 comes back as 80,
  // with yaw and roll at 180.
  const float level = Length(Flat(forward));
  Vector3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                  std::atan2(m[0].y, m[1].y)};
  if (level < 1e-4f)
    radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};  // straight up or down: all is yaw

  // Rounding noise just below 0 must not read as 360.
  const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(0.0f, angle); };
  const Vector3 degrees = radians * RadToDeg;
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (IsZero(forward)) return {};
  forward = Normalized(forward);
  const Vector3 right = Normalized(Cross(Normalized(up), forward));
  // With `up` along `forward` the cross product vanishes and nothing fixes the roll, so the
  // shortest turn is used.
  if (IsZero(right)) return FromToRotation(Axis::Forward, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  if (IsZero(from) || IsZero(to)) return {};
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Opposite vectors have no cross product to turn about; a half turn about any perpendicular will
  // do.
  if (cosine < -0.999999f) return AngleAxis(180, Cross(from, AnyPerpendicular(from)));
  // Normalizing this gives the half-angle quaternion without trigonometry.
  return Normalized(Quaternion{1 + cosine, Cross(from, to)});
}

float Angle(Quaternion a, Quaternion b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 1 - 1e-6f ? 0 : 2 * AcosDegrees(cosine);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return Normalized(glm::slerp(a, b, Clamp01(t))); }

Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, this slerps a third of the way.
  return angle <= max_degrees || angle == 0 ? to : Slerp(from, to, max_degrees / angle);
}

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Scaling the columns makes scale act first, in local axes, then rotation, then translation.
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vector4(m[0] * scale.x, 0), Vector4(m[1] * scale.y, 0), Vector4(m[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace engine

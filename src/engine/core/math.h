// Left-handed maths: x right, y up, z forward; metres and degrees. `a * b` applies `b` first.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <type_traits>

namespace engine {

// Vectors start at zero, rotations and matrices at the identity. Their `==` is exact: see Same().
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Constructed as (w, x, y, z).
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
inline constexpr Vector3 Left{-1, 0, 0}, Down{0, -1, 0}, Back{0, 0, -1};
}  // namespace Axis

/// A position and a rotation.
struct Pose {
  Vector3 Position;
  Quaternion Rotation;
};

/// Linear, with straight alpha.
struct Color {
  float R = 0, G = 0, B = 0, A = 1;

  static const Color Black, White, Clear;

  float& operator[](int channel) { return channel == 0 ? R : channel == 1 ? G : channel == 2 ? B : A; }
  float operator[](int channel) const { return ToVector()[channel]; }
  Vector4 ToVector() const { return {R, G, B, A}; }
  Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  bool operator==(const Color&) const = default;
  friend Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
  friend Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
  friend Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
  friend Color operator*(Color a, float s) { return {a.R * s, a.G * s, a.B * s, a.A * s}; }
};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

float SrgbToLinear(float channel);
float LinearToSrgb(float channel);

// Numbers

/// Tests `min` first, so the result is defined when min > max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// How far `elapsed` is through `duration`, in 0..1. A duration of 0 or less is already complete.
constexpr float Progress(double elapsed, double duration) {
  return duration > 0 ? Clamp01(static_cast<float>(elapsed / duration)) : 1.0f;
}
/// Clamped; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn, above -180 and up to 180.
float DeltaAngle(float from, float to);

// Every Lerp and Slerp clamps t.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float LerpAngle(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float max_delta);
/// A critically damped spring that never overshoots. With no time passing it changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                 float max_speed = Infinity);

// Vectors

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SqrLength(Vector2 v) { return Dot(v, v); }
inline float SqrLength(Vector3 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
/// Equal within 1e-5.
inline bool Same(Vector2 a, Vector2 b) { return SqrLength(a - b) < 1e-10f; }
inline bool Same(Vector3 a, Vector3 b) { return SqrLength(a - b) < 1e-10f; }
inline bool IsZero(Vector3 v) { return Same(v, Vector3{}); }
/// The vector without its height.
inline Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
/// Zero for a vector shorter than 1e-5.
inline Vector3 Normalized(Vector3 v) {
  const float length = Length(v);
  return length < 1e-5f ? Vector3{} : v / length;
}
inline Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }
Vector3 ClampLength(Vector3 v, float max_length);
Vector3 Project(Vector3 v, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
inline Vector3 Reflect(Vector3 v, Vector3 normal) { return v - 2 * Dot(v, normal) * normal; }
/// 0..180; 0 when either vector is shorter than 1e-5.
float Angle(Vector3 a, Vector3 b);
float Angle(Vector2 a, Vector2 b);
/// Angle(), negated when the turn runs against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Counter-clockwise is positive.
float SignedAngle(Vector2 from, Vector2 to);
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * Clamp01(t); }
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smooth_time, float delta_time,
                   float max_speed = Infinity);

// Rotations

/// The inverse of a unit quaternion.
inline Quaternion Inverse(Quaternion q) { return {q.w, -q.x, -q.y, -q.z}; }
/// The identity for a zero quaternion.
inline Quaternion Normalized(Quaternion q) {
  const float length = std::sqrt(glm::dot(q, q));
  return length < 1e-15f ? Quaternion{} : q * (1 / length);
}
/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
struct AngleAndAxis {
  float Angle;  ///< 0..360
  Vector3 Axis;
};
AngleAndAxis ToAngleAxis(Quaternion q);
/// Applies z, then x, then y. Positive yaw is clockwise from above; positive pitch is down.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion q);
/// The identity for a zero `forward`; any fitting roll when `forward` is parallel to `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// 0..180
float Angle(Quaternion a, Quaternion b);
/// Normalised, along the shorter arc.
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  return Normalized(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees);

// Matrices

/// Scales, then rotates, then translates.
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) { return Vector3(m * Vector4(point, 1)); }
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) { return Vector3(m * Vector4(vector, 0)); }

}  // namespace engine

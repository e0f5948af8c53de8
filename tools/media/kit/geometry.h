#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

// Everything is authored in the engine's space: left-handed, y up, z forward, metres and degrees.

namespace media {

using engine::AngleAxis;
using engine::Clamp01;
using engine::Cross;
using engine::Dot;
using engine::Euler;
using engine::Length;
using engine::Lerp;
using engine::LookRotation;
using engine::Normalized;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

inline float Sin(float degrees) { return std::sin(degrees * engine::DegToRad); }
inline float Cos(float degrees) { return std::cos(degrees * engine::DegToRad); }
inline float Square(float value) { return value * value; }

/// `index / count`, without the integer division.
inline float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// 0 at `from`, 1 at `to`, eased in between and held outside. `to` may lie below `from`.
inline float Ramp(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// 0 outside `from`..`to`, rising smoothly to 1 half way.
inline float Bump(float from, float to, float value) {
  return Square(Sin(180 * Clamp01((value - from) / (to - from))));
}

/// A repeatable stand-in for a random number in 0..1, so that every build makes the same files.
inline float Scatter(int seed) {
  uint32_t bits = static_cast<uint32_t>(seed) * 0x9E3779B9u + 0x7F4A7C15u;
  bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
  bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
  return static_cast<float>((bits ^ (bits >> 15)) & 0xFFFF) / 0xFFFF;
}

/// The linear colour of an sRGB `0xRRGGBB`.
inline Vector4 Rgb(uint32_t hex, float alpha = 1) {
  const auto channel = [hex](int shift) {
    return engine::SrgbToLinear(static_cast<float>((hex >> shift) & 0xFF) / 255);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

/// A colour made darker or lighter, with its alpha kept.
inline Vector4 Shade(const Vector4& color, float factor) { return {Vector3(color) * factor, color.w}; }

/// A position and a rotation.
struct Frame {
  Vector3 Position{0, 0, 0};
  Quaternion Rotation{1, 0, 0, 0};

  Vector3 operator*(const Vector3& point) const { return Position + Rotation * point; }
  Frame operator*(const Frame& inner) const { return {*this * inner.Position, Rotation * inner.Rotation}; }
  Frame Inverse() const {
    const Quaternion back = engine::Inverse(Rotation);
    return {back * -Position, back};
  }
};

/// The rotation whose x axis is `x` and whose y axis lies as near to `y` as it can.
inline Quaternion AlignX(const Vector3& x, const Vector3& y) {
  const Vector3 z = Cross(x, y);
  return LookRotation(z, Cross(z, x));
}

}  // namespace media

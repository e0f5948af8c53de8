#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A rotation as a track holds it, and back.
inline Vector4 ToKey(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToRotation(Vector4 key) { return Normalized(Quaternion(key.w, key.x, key.y, key.z)); }

/// The cubic between two values, at `t` in 0..1. The slopes are changes over that whole span.
inline Vector4 Hermite(Vector4 from, Vector4 from_slope, Vector4 to, Vector4 to_slope, float t) {
  const float u = 1 - t;
  return from * (u * u * (1 + 2 * t)) + from_slope * (t * u * u) + to * (t * t * (1 + 2 * u)) -
         to_slope * (t * t * u);
}

/// Up to four numbers over time, joined by straight lines and held at both ends. Every other kind of
/// interpolation is turned into this one on loading: a curve into short pieces, a step into two keys at
/// one time.
class KeyTrack {
 public:
  /// The spacing, in seconds, of the keys that stand in for a curve.
  static constexpr float CurveStep = 1.0f / 60;

  /// `time` must not lie before the last key.
  void Add(float time, Vector4 value);
  /// Holds the last value until `time`, and then jumps.
  void AddStep(float time, Vector4 value);
  /// Follows `shape(fraction)`, 0 to 1, from the last key until `time`.
  template <class Shape>
  void AddCurve(float time, Shape shape) {
    const float start = Times_.back();
    const int pieces = static_cast<int>(Clamp(std::ceil((time - start) / CurveStep), 1, 1024));
    for (int i = 1; i <= pieces; ++i) {
      const float fraction = static_cast<float>(i) / static_cast<float>(pieces);
      Add(i == pieces ? time : Lerp(start, time, fraction), shape(fraction));
    }
  }

  /// Negates keys as needed for neighbouring rotations to blend the short way.
  void AlignRotations();
  /// Keeps a single key when all are equal.
  void Compact();

  /// The track must not be empty.
  Vector4 Sample(float time) const {
    if (time >= Times_.back()) return Values_.back();
    if (time < Times_.front()) return Values_.front();
    // Most tracks have evenly spaced keys.
    auto key = static_cast<size_t>((time - Times_.front()) * KeysPerSecond_);
    if (key + 1 >= Times_.size() || time < Times_[key] || time >= Times_[key + 1]) key = KeyBefore(time);
    const float fraction = (time - Times_[key]) / (Times_[key + 1] - Times_[key]);
    return Values_[key] + (Values_[key + 1] - Values_[key]) * fraction;
  }

  bool IsEmpty() const { return Times_.empty(); }
  const std::vector<float>& Times() const { return Times_; }
  const std::vector<Vector4>& Values() const { return Values_; }

 private:
  size_t KeyBefore(float time) const;

  std::vector<float> Times_;
  std::vector<Vector4> Values_;
  float KeysPerSecond_ = 0;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "media/kit/geometry.h"

namespace media {

/// Poses at moments in time, joined by curves that flow through a key but never overshoot it.
/// `Pose` is any record that holds nothing but floats.
template <typename Pose>
class KeyFrames {
 public:
  explicit KeyFrames(const Pose& first) : Keys_{{0, first}} {}

  /// Adds a key after all others, as a copy of the last one. The reference lasts until the next key.
  Pose& Add(float time) { return Add(time, Keys_.back().Value); }
  Pose& Add(float time, Pose pose) { return Keys_.emplace_back(Key{time, pose}).Value; }

  float Duration() const { return Keys_.back().Time; }

  Pose operator()(float time) const {
    if (time >= Duration()) return Keys_.back().Value;
    size_t index = 0;
    while (Keys_[index + 1].Time <= time) ++index;

    const float span = Keys_[index + 1].Time - Keys_[index].Time;
    const float t = (time - Keys_[index].Time) / span;
    const Numbers to = NumbersOf(index + 1), leaving = Slopes(index), arriving = Slopes(index + 1);
    Numbers numbers = NumbersOf(index);
    for (size_t i = 0; i < numbers.size(); ++i) {
      numbers[i] += (to[i] - numbers[i]) * Ramp(0, 1, t) +
                    span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
    }
    Pose pose;
    std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof pose);
    return pose;
  }

 private:
  static_assert(std::is_standard_layout_v<Pose> && std::is_trivially_destructible_v<Pose>);
  using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;

  struct Key {
    float Time;
    Pose Value;
  };

  Numbers NumbersOf(size_t index) const {
    Numbers numbers;
    std::memcpy(numbers.data(), static_cast<const void*>(&Keys_[index].Value), sizeof numbers);
    return numbers;
  }

  /// The harmonic mean of the speeds before and after a key; 0 at the ends and at turning points.
  Numbers Slopes(size_t index) const {
    Numbers slopes{};
    if (index == 0 || index + 1 == Keys_.size()) return slopes;
    const Numbers previous = NumbersOf(index - 1), here = NumbersOf(index), next = NumbersOf(index + 1);
    for (size_t i = 0; i < slopes.size(); ++i) {
      const float before = (here[i] - previous[i]) / (Keys_[index].Time - Keys_[index - 1].Time);
      const float after = (next[i] - here[i]) / (Keys_[index + 1].Time - Keys_[index].Time);
      if (before * after > 0) slopes[i] = 2 * before * after / (before + after);
    }
    return slopes;
  }

  std::vector<Key> Keys_;
};

}  // namespace media

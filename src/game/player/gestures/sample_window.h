/*
 * A fixed-capacity buffer that shifts its elements down when full, which keeps them contiguous so
 * that All can return a single span.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>

namespace game {

/// The latest samples of something, oldest first.
template <class T, size_t Capacity>
class SampleWindow {
 public:
  void Add(const T& sample) {
    if (Count_ == Capacity) {
      std::shift_left(Samples_.begin(), Samples_.end(), 1);
      --Count_;
    }
    Samples_[Count_++] = sample;
  }
  void Clear() { Count_ = 0; }
  // The span views the array itself, so a later Add can change what it shows.
  std::span<const T> All() const { return {Samples_.data(), Count_}; }

 private:
  std::array<T, Capacity> Samples_{};
  size_t Count_ = 0;
};

}  // namespace game

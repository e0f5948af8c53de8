#pragma once

#include <span>
#include <vector>

namespace engine {

/// Hermite keys, held at both ends; 0 when empty.
class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;  ///< Value per unit of time. An infinite slope makes a step.
    float OutSlope = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Linear(float start_time, float start_value, float end_time, float end_value);
  static Curve EaseInOut(float start_time, float start_value, float end_time, float end_value);

  float Evaluate(float time) const;
  std::span<const Key> Keys() const { return Keys_; }
  bool IsEmpty() const { return Keys_.empty(); }
  float EndTime() const { return Keys_.empty() ? 0 : Keys_.back().Time; }

 private:
  std::vector<Key> Keys_;
};

}  // namespace engine

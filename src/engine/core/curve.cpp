/*
 * Evaluates cubic Hermite pieces between keys. The constructor puts the keys in order of time,
 * which the binary search in Evaluate depends on.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Key> keys) : Keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time as given, and Evaluate uses the last of them from that
  // time on.
  if (!std::ranges::is_sorted(Keys_, {}, &Key::Time)) std::ranges::stable_sort(Keys_, {}, &Key::Time);
}

Curve Curve::Linear(float start_time, float start_value, float end_time, float end_value) {
  const float slope = end_time == start_time ? 0 : (end_value - start_value) / (end_time - start_time);
  return Curve({{start_time, start_value, 0, slope}, {end_time, end_value, slope, 0}});
}

Curve Curve::EaseInOut(float start_time, float start_value, float end_time, float end_value) {
  return Curve({{start_time, start_value}, {end_time, end_value}});
}

float Curve::Evaluate(float time) const {
  if (Keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(Keys_, time, {}, &Key::Time);
  if (next == Keys_.begin()) return next->Value;
  const Key& from = *(next - 1);
  // Steps leave here because infinite slopes would turn the sum below into NaN.
  if (next == Keys_.end() || std::isinf(from.OutSlope) || std::isinf(next->InSlope)) return from.Value;

  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  const float rest = 1 - t;
  // An ease between the values, plus a slope term that vanishes at both keys.
  return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.OutSlope * rest - next->InSlope * t);
}

}  // namespace engine

/*
 * Holds a lower and an upper number, limits values to them, and reads and prints the pair for
 * content files.
 */
#pragma once

#include "game/frame/prelude.h"

namespace game {

/// A range of numbers. In content: [min, max] or {min: .., max: ..}.
template <class Number>
struct MinMax {
  Number Clamp(Number value) const { return engine::Clamp(value, Min, Max); }

  static std::string Spelling() { return "[min, max]"; }
  std::string Show() const { return engine::Format("[{0}, {1}]", Min, Max); }
  void Read(const engine::Node& node, engine::Reader& reader) {
    const bool is_pair = node.Items.size() == 2;
    const engine::Node* const min = is_pair && node.IsList() ? &node.Items[0] : node.Find("min");
    const engine::Node* const max = is_pair && node.IsList() ? &node.Items[1] : node.Find("max");
    // Either form must have exactly two items, so an extra key beside min and max is refused.
    // Returning here leaves Min and Max as they were.
    if (!is_pair || !min || !max) return node.Error("expected [min, max]");
    reader.Read(Min, *min);
    reader.Read(Max, *max);
  }

  Number Min = 0;
  Number Max = 0;
};

using FloatMinMax = MinMax<float>;
using IntMinMax = MinMax<int32_t>;

}  // namespace game

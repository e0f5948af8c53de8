#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>

namespace game {

/// Base of the two records that are stored under a key of their own.
struct SaveData {
  bool operator==(const SaveData&) const = default;
};

/// A stored string: never set and "" are different values.
using SavedString = std::optional<std::string>;

/// `total` plus a non-negative `amount`, held at the type's largest value.
template <std::integral T>
constexpr T SaturatingAdd(T total, T amount) {
  constexpr T Largest = std::numeric_limits<T>::max();
  return total > Largest - amount ? Largest : total + amount;
}

}  // namespace game

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of a shader property, keyword or pass, reduced to a number. Cheap enough to make on the spot.
class PropertyId {
 public:
  constexpr PropertyId() = default;
  constexpr PropertyId(std::string_view name) {
    for (const char letter : name) Hash_ = (Hash_ ^ static_cast<uint8_t>(letter)) * 1099511628211u;
  }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  constexpr uint64_t Hash() const { return Hash_; }
  constexpr auto operator<=>(const PropertyId&) const = default;

 private:
  uint64_t Hash_ = 14695981039346656037u;
};

/// Stirs `value` into a running hash.
constexpr uint64_t MixHash(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15u;
  return hash ^ (hash >> 29);
}

}  // namespace engine

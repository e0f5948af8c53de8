#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The hash of a parameter's, state's or tag's name. Never 0 or -1, so callers may use those for "none".
constexpr int32_t StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return hash == 0 || hash == ~0u ? 1 : static_cast<int32_t>(hash);
}

/// A parameter, given by its name or by the hash of its name.
struct ParameterId {
  constexpr ParameterId(int32_t hash) : Hash(hash) {}
  constexpr ParameterId(std::string_view name) : Hash(StringToHash(name)) {}
  constexpr ParameterId(const char* name) : Hash(StringToHash(name)) {}
  ParameterId(const std::string& name) : Hash(StringToHash(name)) {}

  int32_t Hash;
};

}  // namespace engine

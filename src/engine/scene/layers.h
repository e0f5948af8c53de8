#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

class Reader;

/// The names of the 32 layers. The game declares its own when it registers, before anything loads.
namespace Layers {

/// Gives the name the next free layer, unless it has one. Layer 0 is "Default".
void Declare(std::initializer_list<std::string_view> names);
/// -1 for an unknown name.
int32_t Find(std::string_view name);
std::string_view Name(int32_t layer);

}  // namespace Layers

/// A set of layers. In content: a list of names, `Everything`, or the bits as a number.
struct LayerMask {
  static constexpr LayerMask Everything() { return {-1}; }
  /// Unknown names add nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(int32_t layer) const { return layer >= 0 && (static_cast<uint32_t>(Bits) >> layer & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  void Read(const Node& node, Reader& reader);
  std::string Show() const;

  int32_t Bits = 0;
};

}  // namespace engine

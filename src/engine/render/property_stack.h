#pragma once

#include <array>

#include "engine/render/property_block.h"

namespace engine {

/// The blocks that give a draw its values; the first that has a name wins.
struct PropertyStack {
  /// The material slot's, the renderer's, the material's, the shader's and the global one. Any may be null.
  std::array<const PropertyBlock*, 5> Blocks{};

  /// The block that holds the value, or null.
  const PropertyBlock* Find(PropertyId id) const {
    for (const PropertyBlock* block : Blocks) {
      if (block && block->Has(id)) return block;
    }
    return nullptr;
  }
};

}  // namespace engine

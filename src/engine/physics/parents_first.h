#pragma once

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

/// Orders bodies for writing their poses: moving a parent carries its children along, so it must come first.
void SortParentsFirst(auto& bodies) {
  const auto depth = [](const auto& body) {
    int ancestors = 0;
    for (const Object* above = body->GetObject()->Parent(); above; above = above->Parent()) ++ancestors;
    return ancestors;
  };
  if (!std::ranges::is_sorted(bodies, {}, depth)) std::ranges::stable_sort(bodies, {}, depth);
}

}  // namespace engine

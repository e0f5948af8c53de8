#pragma once

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

namespace engine {

// These make loose objects from content, with their fields read and no hook run, and are safe on any thread.
// What is wrong is reported and left out.

/// From a scene's text: a list of objects.
std::vector<std::unique_ptr<Object>> BuildScene(const Node& list, Assets& assets);
std::unique_ptr<Object> BuildTemplate(const Template& source, Assets& assets);

}  // namespace engine

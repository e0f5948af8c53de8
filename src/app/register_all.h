#pragma once

#include "engine/scene/registry.h"

namespace game {

/// Makes every type of the engine and the game known to content.
void RegisterAll(engine::Registry& registry);

}  // namespace game

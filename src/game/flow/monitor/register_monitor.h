#pragma once

#include "engine/scene/registry.h"

namespace game::flow {

/// The monitor room's share of Register.
void RegisterMonitorRoom(engine::Registry& registry);

}  // namespace game::flow

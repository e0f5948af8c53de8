#pragma once

#include "engine/xr/device_state.h"

union SDL_Event;

namespace engine {

/// Notes what any device with a window reports alike: the keys that the game asks about, and a wish to quit.
void ReadCommonEvent(const SDL_Event& event, DeviceState& state);

}  // namespace engine

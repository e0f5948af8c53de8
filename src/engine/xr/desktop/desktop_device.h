#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/xr/device.h"

namespace engine {

/// How the mouse and the keys stand in for a headset, one control a line.
std::string_view DesktopControls();

/// A window, a mouse and a keyboard as a device. Throws NoDisplayError when there is no display.
std::shared_ptr<Device> OpenDesktopDevice(const std::string& title);

}  // namespace engine

#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/xr/device.h"

namespace engine {

/// Says in one line why the headset cannot be used.
class HeadsetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The headset of the installed OpenXR runtime as a device, with a window that repeats one eye.
/// Throws HeadsetError when there is none to be had, and NoDisplayError when there is no display.
///
/// A headset that goes away later asks the game to quit. Any other failure is thrown from `Draw`.
std::shared_ptr<Device> OpenHeadsetDevice(const std::string& title);

}  // namespace engine

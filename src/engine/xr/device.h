#pragma once

#include <string_view>

#include "engine/xr/device_state.h"

namespace engine {

/// Both values run from 0 to 1; an amplitude of 0 is stillness.
struct Vibration {
  float Frequency = 0;
  float Amplitude = 0;

  bool operator==(const Vibration&) const = default;
};

/// What the game is played through: a headset, the desktop or a script. A device owns its display and that
/// display's GL context. The game never sees it, only the Headset that stands in front of it.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string_view Model() const = 0;

  /// Brings `state` up to date, once before each step of the world. Its pulses arrive cleared.
  virtual void Poll(DeviceState& state) = 0;
  /// Shows the current world, between steps. It may wait for the display.
  virtual void Draw() = 0;
  /// True while Draw waits for a display that wants a picture even when the world has not moved.
  virtual bool SetsThePace() const { return false; }

  /// Makes the present pose of the head the origin, and reports that in a later poll.
  virtual void Recenter() = 0;
  /// Holds until the next call for that controller, which comes within two seconds.
  virtual void Vibrate(Controller /*controller*/, Vibration /*vibration*/) {}
  virtual void SetFoveation(FoveationLevel /*level*/) {}
  /// Whether a headset's picture is repeated on the flat display.
  virtual void ShowOnFlatDisplay(bool /*shown*/) {}
};

}  // namespace engine

#pragma once

#include <bitset>
#include <cstddef>

#include "engine/core/math.h"

namespace engine {

enum class Controller { LeftTouch, RightTouch, Remote };

/// The keyboard keys that the game can ask about. `Debug0` is the debug panel's button.
enum class Key { B, C, F, M, O, LeftShift, RightShift, LeftArrow, RightArrow, Return, Debug0 };

/// How coarsely the rim of the view is drawn.
enum class FoveationLevel { Off, Low, Medium, High, HighTop };

/// A set of the values of a small enumeration.
template <class Enum>
class EnumSet {
 public:
  bool Has(Enum value) const { return Bits_[static_cast<std::size_t>(value)]; }
  void Set(Enum value, bool present = true) { Bits_[static_cast<std::size_t>(value)] = present; }

 private:
  std::bitset<32> Bits_;
};

/// What happened since the previous step of the world. Each of these lasts for one frame.
struct DevicePulses {
  EnumSet<Controller> PrimaryButtons;
  EnumSet<Key> Keys;
  bool Recentered = false;
};

/// Everything that a device reports. It is kept from step to step, so what a device leaves alone (the
/// pose of a hand that has lost tracking, say) holds its last value.
struct DeviceState {
  // In the tracking space, whose origin is at seated eye level.
  Pose Head;
  Pose LeftHand;
  Pose RightHand;

  EnumSet<Controller> Connected;
  EnumSet<Key> HeldKeys;
  DevicePulses Pulses;
  bool UserPresent = true;
  bool Focused = true;
  bool QuitRequested = false;
};

}  // namespace engine

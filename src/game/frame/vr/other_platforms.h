// Components that content may carry for other headsets. On this one they are inert.
#pragma once

#include <cstdint>

#include "game/frame/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// Leaves its object active only on the platforms that it names.
class PlatformLevelOfDetail : public engine::Component {
 public:
  enum class PlatformMask { PC = 1, PS4 = 2, Android = 4 };
  static constexpr auto AllPlatforms = static_cast<PlatformMask>(-1);

  static void Describe(engine::Fields<PlatformLevelOfDetail>& fields);

 private:
  void OnStart() override;

  PlatformMask PlatformMask_ = AllPlatforms;
};

/// The console's tracked devices.
class TrackedPS4Devices : public engine::Component {
 public:
  enum class Devices { DualShock4 = 1, Aim = 2, Move = 4 };
  enum class TrackingType { Absolute, Relative };
  enum class TrackerUsageType { Default, OptimizedForHmdUser };

  struct TrackedDevice {
    static void Describe(engine::Fields<TrackedDevice>& fields);

    int32_t Handle = -1;
    Ref<Object> Transform;
    Ref<engine::Renderer> Light;
    Vector3 Position;
    Quaternion Orientation;

    void Release();
  };

  static void Describe(engine::Fields<TrackedPS4Devices>& fields);

  Ref<Object> DualShock4Transform() const { return DeviceDualShock4_.Transform; }
  Ref<Object> AimTransform() const { return DeviceAim_.Transform; }
  Ref<Object> MovePrimaryTransform() const { return DeviceMovePrimary_.Transform; }
  Ref<Object> MoveSecondaryTransform() const { return DeviceMoveSecondary_.Transform; }

 private:
  Devices DevicesType_ = Devices::DualShock4;
  TrackingType TrackingType_ = TrackingType::Absolute;
  TrackerUsageType TrackerUsageType_ = TrackerUsageType::OptimizedForHmdUser;
  TrackedDevice DeviceDualShock4_;
  TrackedDevice DeviceAim_;
  TrackedDevice DeviceMovePrimary_;
  TrackedDevice DeviceMoveSecondary_;
};

/// A motion controller of the PC headsets.
class WinMRController : public engine::Component {
 public:
  enum class ControllerType { Left, Right };
  enum class Button { SelectTrigger, Touchpad };

  static void Describe(engine::Fields<WinMRController>& fields);

 private:
  ControllerType Type_ = ControllerType::Left;
};

/// Marks what the console draws after its reprojection.
class VRPostReprojection : public engine::Component {};

}  // namespace game

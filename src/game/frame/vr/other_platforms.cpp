/*
 * Registers the fields of the components for other headsets and decides at start whether an object
 * meant for certain platforms stays active. Only PlatformLevelOfDetail acts by itself; the others
 * just hold what they are given.
 */
#include "game/frame/vr/other_platforms.h"

#include "engine/render/renderer.h"

namespace game {

void PlatformLevelOfDetail::Describe(engine::Fields<PlatformLevelOfDetail>& fields) {
  fields.Add("_PlatformMask", &PlatformLevelOfDetail::PlatformMask_);
}

void PlatformLevelOfDetail::OnStart() {
  // AllPlatforms is -1, with every bit set, so & 4 gives 4 and the object stays active; a mask of
  // PC and PS4, 1 + 2 = 3, gives 0 and switches it off.
  Owner().SetActive((static_cast<int32_t>(PlatformMask_) & static_cast<int32_t>(PlatformMask::Android)) != 0);
}

void TrackedPS4Devices::TrackedDevice::Describe(engine::Fields<TrackedDevice>& fields) {
  fields.Add("Handle", &TrackedDevice::Handle);
  fields.Add("Transform", &TrackedDevice::Transform);
  fields.Add("Light", &TrackedDevice::Light);
  fields.Add("Position", &TrackedDevice::Position);
  fields.Add("Orientation", &TrackedDevice::Orientation);
}

// Handle, Position and Orientation keep their values.
void TrackedPS4Devices::TrackedDevice::Release() {
  Transform = nullptr;
  Light = nullptr;
}

void TrackedPS4Devices::Describe(engine::Fields<TrackedPS4Devices>& fields) {
  fields.Add("DevicesType", &TrackedPS4Devices::DevicesType_);
  fields.Add("_TrackingType", &TrackedPS4Devices::TrackingType_);
  fields.Add("_TrackerUsageType", &TrackedPS4Devices::TrackerUsageType_);
  fields.Add("_DeviceDualShock4", &TrackedPS4Devices::DeviceDualShock4_);
  fields.Add("_DeviceAim", &TrackedPS4Devices::DeviceAim_);
  fields.Add("_DeviceMovePrimary", &TrackedPS4Devices::DeviceMovePrimary_);
  fields.Add("_DeviceMoveSecondary", &TrackedPS4Devices::DeviceMoveSecondary_);
}

void WinMRController::Describe(engine::Fields<WinMRController>& fields) {
  fields.Add("_Type", &WinMRController::Type_);
}

}  // namespace game

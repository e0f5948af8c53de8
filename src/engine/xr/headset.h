#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/world.h"
#include "engine/xr/device.h"

namespace engine {

class TrackedPose;

/// The world's view of its device, which it polls at the start of each frame. The program installs it.
class Headset : public System {
 public:
  static constexpr float LongestVibration = 2;  // seconds of real time

  explicit Headset(std::shared_ptr<Device> device) : Device_(std::move(device)) {}

  /// "None" at first. A request takes effect at the start of the next frame.
  const std::string& LoadedDeviceName() const { return LoadedDeviceName_; }
  void LoadDeviceByName(std::string name) { RequestedDeviceName_ = std::move(name); }
  /// Focus is reported only while enabled, beginning with one FocusAcquired in the frame after enabling.
  bool IsEnabled() const { return IsEnabled_; }
  void SetEnabled(bool enabled);
  void ShowOnFlatDisplay(bool shown) { Device_->ShowOnFlatDisplay(shown); }

  std::string_view Model() const { return Device_->Model(); }
  const DeviceState& State() const { return State_; }
  bool IsUserPresent() const { return State_.UserPresent; }
  bool IsConnected(Controller controller) const { return State_.Connected.Has(controller); }
  /// True only in the frame of the press.
  bool IsPrimaryButtonDown(Controller controller) const {
    return State_.Pulses.PrimaryButtons.Has(controller);
  }
  bool IsKeyDown(Key key) const { return State_.Pulses.Keys.Has(key); }
  bool IsKeyHeld(Key key) const { return State_.HeldKeys.Has(key); }

  /// Lasts until it is replaced, or for LongestVibration.
  void SetVibration(Controller controller, Vibration vibration);
  void Recenter() { Device_->Recenter(); }
  FoveationLevel Foveation() const { return Foveation_; }
  void SetFoveation(FoveationLevel level);

  Signal<> FocusLost;
  Signal<> FocusAcquired;
  Signal<> Recentered;

 private:
  friend class TrackedPose;

  void OnFrameStart() override;
  void EndOldVibrations();
  void SendNotices();

  std::shared_ptr<Device> Device_;
  DeviceState State_;
  std::vector<Ref<TrackedPose>> Trackers_;
  std::string LoadedDeviceName_ = "None";
  std::optional<std::string> RequestedDeviceName_;
  std::array<std::optional<double>, 3> VibrationEnds_;  // by controller, in unscaled time
  FoveationLevel Foveation_ = FoveationLevel::Off;
  bool IsEnabled_ = false;
  bool HasFocus_ = false;  // as last reported
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/xr/device.h"
#include "engine/xr/simulated_wearer.h"

namespace engine {

/// A device that does what it is told, from the next frame on, and shows nothing. It begins focused and worn,
/// with both hand controllers connected.
class ScriptedDevice : public Device {
 public:
  struct VibrationRequest {
    double Time;  ///< Unscaled.
    Controller Target;
    Vibration Value;
  };

  ScriptedDevice();

  SimulatedWearer& Wearer() { return Wearer_; }
  void Press(Controller controller = Controller::RightTouch) { Next_.Pulses.PrimaryButtons.Set(controller); }
  void HoldKey(Key key);
  void ReleaseKey(Key key) { Next_.HeldKeys.Set(key, false); }
  void SetConnected(Controller controller, bool connected) { Next_.Connected.Set(controller, connected); }
  void SetFocused(bool focused) { Next_.Focused = focused; }
  void SetUserPresent(bool present) { Next_.UserPresent = present; }
  void RequestQuit() { Next_.QuitRequested = true; }

  /// Every request so far, the stops included.
  const std::vector<VibrationRequest>& Vibrations() const { return Vibrations_; }
  bool IsVibrating() const { return !Vibrations_.empty() && Vibrations_.back().Value.Amplitude > 0; }
  FoveationLevel Foveation() const { return Foveation_; }

  std::string_view Model() const override { return "Script"; }
  void Poll(DeviceState& state) override;
  void Draw() override {}
  void Recenter() override;
  void Vibrate(Controller controller, Vibration vibration) override;
  void SetFoveation(FoveationLevel level) override { Foveation_ = level; }

 private:
  SimulatedWearer Wearer_;
  DeviceState Next_;
  std::vector<VibrationRequest> Vibrations_;
  FoveationLevel Foveation_ = FoveationLevel::Off;
};

}  // namespace engine

/*
 * Gathers scripted input in a pending state that a poll copies out whole, after the simulated
 * wearer has written its poses there.
 */
#include "engine/xr/scripted_device.h"

#include "engine/scene/time.h"

namespace engine {

ScriptedDevice::ScriptedDevice() {
  SetConnected(Controller::LeftTouch, true);
  SetConnected(Controller::RightTouch, true);
}

void ScriptedDevice::HoldKey(Key key) {
  // Only the change from released to held gives a pulse.
  if (!Next_.HeldKeys.Has(key)) Next_.Pulses.Keys.Set(key);
  Next_.HeldKeys.Set(key);
}

void ScriptedDevice::Poll(DeviceState& state) {
  Wearer_.Step(Time::FrameLength, Next_);
  state = Next_;
  // Pulses last for one poll; held keys and connections persist.
  Next_.Pulses = {};
}

void ScriptedDevice::Recenter() {
  Wearer_.Recenter();
  Next_.Pulses.Recentered = true;
}

void ScriptedDevice::Vibrate(Controller controller, Vibration vibration) {
  Vibrations_.push_back({Time::UnscaledNow(), controller, vibration});
}

}  // namespace engine

/*
 * Carries the device's state into the world once a frame. The pulses are cleared before the poll
 * and so last one frame, while the rest carries over; trackers then follow the new state before
 * any notice goes out.
 */
#include "engine/xr/headset.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/xr/tracked_pose.h"

namespace engine {

void Headset::SetEnabled(bool enabled) {
  IsEnabled_ = enabled;
  // Forgotten without a FocusLost, so that enabling again reports FocusAcquired anew.
  if (!enabled) HasFocus_ = false;
}

void Headset::SetVibration(Controller controller, Vibration vibration) {
  std::optional<double>& end = VibrationEnds_[static_cast<size_t>(controller)];
  end.reset();
  if (vibration.Amplitude > 0) end = Time::UnscaledNow() + LongestVibration;
  Device_->Vibrate(controller, vibration);
}

void Headset::SetFoveation(FoveationLevel level) {
  Foveation_ = level;
  Device_->SetFoveation(level);
}

void Headset::OnFrameStart() {
  if (RequestedDeviceName_) LoadedDeviceName_ = *std::exchange(RequestedDeviceName_, std::nullopt);

  State_.Pulses = {};
  Device_->Poll(State_);
  for (const Ref<TrackedPose>& tracker : Trackers_) tracker->Follow(State_);
  EndOldVibrations();
  if (State_.QuitRequested) World::Current().RequestQuit();
  if (IsEnabled_) SendNotices();
}

void Headset::EndOldVibrations() {
  // A frame's grace, so that a vibration which is renewed just in time has no gap.
  const double now = Time::UnscaledNow() - Time::FrameLength / 2;
  for (size_t i = 0; i < VibrationEnds_.size(); ++i) {
    // The empty vibration has amplitude 0, which also clears the end, so each is stopped once.
    if (VibrationEnds_[i] && now > *VibrationEnds_[i]) SetVibration(static_cast<Controller>(i), {});
  }
}

void Headset::SendNotices() {
  if (State_.Pulses.Recentered) Recentered();
  // Focus counts as regained once somebody is there to see it.
  const bool has_focus = State_.Focused && (HasFocus_ || State_.UserPresent);
  // UserPresent counts only towards gaining focus: a wearer who leaves does not lose it by that.
  if (std::exchange(HasFocus_, has_focus) != has_focus) (has_focus ? FocusAcquired : FocusLost)();
}

}  // namespace engine

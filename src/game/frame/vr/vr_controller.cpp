/*
 * Turns the headset's button state into pulses, watches for a change of controllers and times the
 * vibration of the right one. OnUpdate does the first two, and only while the manager is ready.
 * Starting and stopping a vibration both go through IssueVibration, which drops what an earlier
 * command had scheduled. The running command and its start time are kept so that a pause can work
 * out what is left.
 */
#include "game/frame/vr/vr_controller.h"

#include <algorithm>

#include "engine/xr/headset.h"
#include "game/frame/framework.h"
#include "game/frame/view/camera_rig.h"

namespace game {
namespace {

using Category = VRManager::VRControllerCategory;
using Info = VRManager::VRControllerInfo;

bool Contains(const VRController::ControllerList& controllers, Category category) {
  return std::ranges::count(controllers, category, &Info::Category) > 0;
}

}  // namespace

Ref<VRController> VRController::Ready() {
  const Ref<VRManager> manager = VRManager::Ready();
  return manager ? manager->Controller() : nullptr;
}

void VRController::SetControllers(Ref<CameraRig> camera_rig) {
  CameraRig_ = camera_rig;
  ResetControllers();
}

// Without a rig the anchors keep their former values, so passing none to SetControllers does not
// clear them.
void VRController::ResetControllers() {
  if (!CameraRig_) return;
  LeftController_ = CameraRig_->LeftController();
  RightController_ = CameraRig_->RightController();
}

engine::Pose VRController::LocalPose(Ref<Object> anchor) {
  return anchor ? engine::Pose{anchor->LocalPosition(), anchor->LocalRotation()} : engine::Pose();
}

void VRController::OnStart() {
  if (Framework::IsExists())
    Framework::Instance()->ListenPauseCallback({this, &VRController::SetPauseHaptics});
}

void VRController::OnDestroy() {
  if (Framework::IsExists())
    Framework::Instance()->RemovePauseCallback({this, &VRController::SetPauseHaptics});
}

void VRController::OnUpdate() {
  const Ref<VRManager> manager = VRManager::Ready();
  if (!manager) return;
  if (IsCheckControllersStatus_ && IsControllersStatusChanged(manager->SystemInfo().Controllers)) {
    OnControllersStatusChanged();
  }

  const engine::Headset& headset = engine::Global<engine::Headset>();
  RightActionButton_.Report(headset.IsPrimaryButtonDown(engine::Controller::RightTouch) ||
                            headset.IsPrimaryButtonDown(engine::Controller::Remote));
  LeftActionButton_.Report(headset.IsPrimaryButtonDown(engine::Controller::LeftTouch));
  DebugPanelButton_.Report(headset.IsKeyHeld(engine::Key::Debug0));
}

bool VRController::IsControllersStatusChanged(const ControllerList& connected) const {
  const auto is_connected = [&connected](const Info& accepted) {
    return std::ranges::any_of(connected, [&accepted](const Info& info) {
      return info.Category == accepted.Category && info.Id == accepted.Id;
    });
  };
  // all_of holds for an empty list, so having accepted nothing needs its own test and counts as a
  // change. Extra controllers do not: with both Touch accepted, a remote that joins gives false.
  if (ControllerInfoArray_.empty() || !std::ranges::all_of(ControllerInfoArray_, is_connected)) return true;

  // A stand-in controller gives way once a tracked one appears.
  if (Contains(ControllerInfoArray_, Category::OculusRemote))
    return Contains(connected, Category::OculusTouch);
  return Contains(ControllerInfoArray_, Category::DualShock4) && Contains(connected, Category::PSMove);
}

void VRController::SetHaptics(float time, float normalized_frequency, float normalized_amplitude) {
  IssueVibration(normalized_frequency, normalized_amplitude);
  // A long command runs in pieces: 5 seconds vibrate for 2, then SetHaptics is called with 3, then
  // with 1, which ends through StopHaptics. Exactly 2 needs no continuation.
  if (time > OculusVibrationMaxDuration) {
    Continuation_ = Run(ContinueVibration(OculusVibrationMaxDuration, time - OculusVibrationMaxDuration,
                                          normalized_frequency, normalized_amplitude));
  } else {
    CallAfter(time, [this] { StopHaptics(); });
  }
  HapticsStartTime_ = Time::Now();
  CurrentHaptics_.SetCommand(time, normalized_frequency, normalized_amplitude);
}

void VRController::StopHaptics() {
  IssueVibration(0, 0);
  ClearCurrentHapticCommand();
}

void VRController::ClearCurrentHapticCommand() {
  CurrentHaptics_.Reset();
  HapticsStartTime_ = 0;
}

void VRController::SetPauseHaptics(bool is_pause) {
  if (is_pause) {
    // Must come before StopHaptics, which clears both values. A 5-second command paused after 1.5
    // stores 3.5. On a second pause in a row the start time is 0, so the stored rest survives.
    if (HapticsStartTime_ != 0) {
      StandbyHaptics_ = CurrentHaptics_;
      StandbyHaptics_.Time -= static_cast<float>(Time::Now() - HapticsStartTime_);
    }
    StopHaptics();
    return;
  }
  if (!engine::Approximately(StandbyHaptics_.Time, 0)) {
    SetHaptics(StandbyHaptics_.Time, StandbyHaptics_.NormalizedFrequency,
               StandbyHaptics_.NormalizedAmplitude);
  }
  // Cleared so that another resume does not replay it.
  StandbyHaptics_.Reset();
}

void VRController::IssueVibration(float frequency, float amplitude) {
  // Otherwise the stop scheduled by an older, shorter command would cut the new one short.
  CancelCalls();
  Continuation_.Stop();
  engine::Global<engine::Headset>().SetVibration(engine::Controller::RightTouch, {frequency, amplitude});
}

engine::Sequence VRController::ContinueVibration(float time_before_call, float time_left, float frequency,
                                                 float amplitude) {
  co_await engine::RealSeconds(time_before_call);
  SetHaptics(time_left, frequency, amplitude);
}

}  // namespace game

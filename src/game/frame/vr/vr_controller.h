#pragma once

#include <vector>

#include "game/frame/vr/vr_manager.h"

namespace game {

/// The hand controllers: their buttons as one-frame pulses, their poses, whether the accepted ones are still
/// connected, and the right one's vibration.
class VRController : public engine::Component {
 public:
  using ControllerList = std::vector<VRManager::VRControllerInfo>;

  struct HapticCommand {
    float Time = 0;  ///< Seconds.
    float NormalizedFrequency = 0;
    float NormalizedAmplitude = 0;

    void SetCommand(float time, float frequency, float amplitude) { *this = {time, frequency, amplitude}; }
    void Reset() { *this = {}; }
  };

  /// The longest vibration that the runtime takes in one request, in seconds.
  static constexpr float OculusVibrationMaxDuration = 2;

  /// The controller of a headset that is up; else none.
  static Ref<VRController> Ready();

  // The primary buttons are reported only in the frame of a press, however long they are held.
  bool GetActionButton() const { return RightActionButton_.Pressed || LeftActionButton_.Pressed; }
  bool GetActionButtonDown() const { return RightActionButton_.Down || LeftActionButton_.Down; }
  bool GetPointerButton() const { return RightActionButton_.Pressed; }
  bool GetPointerButtonDown() const { return RightActionButton_.Down; }
  bool RightActionButtonPressed() const { return RightActionButton_.Pressed; }
  bool GetDebugPanelButtonDown() const { return DebugPanelButton_.Down; }

  void SetControllers(Ref<CameraRig> camera_rig);
  void ResetControllers();

  // Without an anchor these answer the identity, zero, the world's forward axis and none.
  Quaternion GetLeftControllerLocalRotation() const { return LocalPose(LeftController_).Rotation; }
  Vector3 GetLeftControllerLocalPosition() const { return LocalPose(LeftController_).Position; }
  Vector3 GetLeftControllerPosition() const { return WorldPose(LeftController_).Position; }
  Vector3 GetLeftControllerForward() const { return WorldPose(LeftController_).Rotation * Axis::Forward; }
  Ref<Object> GetLeftControllerTransform() const { return LeftController_; }
  Quaternion GetRightControllerLocalRotation() const { return LocalPose(RightController_).Rotation; }
  Vector3 GetRightControllerLocalPosition() const { return LocalPose(RightController_).Position; }
  Vector3 GetRightControllerPosition() const { return WorldPose(RightController_).Position; }
  Vector3 GetRightControllerForward() const { return WorldPose(RightController_).Rotation * Axis::Forward; }
  Ref<Object> GetRightControllerTransform() const { return RightController_; }

  /// The controllers that the calibration has accepted.
  const ControllerList& ControllerInfoArray() const { return ControllerInfoArray_; }
  void SetActiveControllersInfo(ControllerList controllers) { ControllerInfoArray_ = std::move(controllers); }
  bool IsCheckControllersStatus() const { return IsCheckControllersStatus_; }
  void SetCheckControllersStatus(bool check) { IsCheckControllersStatus_ = check; }
  /// Only other platforms' controllers need a calibration of their own.
  void CalibrateControllers() const {}
  bool IsConnectedOculusControllerForPromo() const { return false; }

  /// Vibrates the right controller for `time` seconds, in place of any vibration that runs.
  void SetHaptics(float time, float normalized_frequency, float normalized_amplitude);
  void StopHaptics();
  /// Forgets the command and leaves the vibration alone.
  void ClearCurrentHapticCommand();
  /// Suspends a vibration, or resumes it for the time that it had left.
  void SetPauseHaptics(bool is_pause);

  /// Raised in every frame in which the connected controllers differ from the accepted ones.
  engine::Signal<> OnControllersStatusChanged;

 private:
  struct Button {
    bool Pressed = false;
    bool Down = false;  ///< Pressed now and not in the frame before.

    void Report(bool pressed) { *this = {.Pressed = pressed, .Down = pressed && !Pressed}; }
  };

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  int UpdatePriority() const override { return UpdateOrder::VRController; }

  static engine::Pose LocalPose(Ref<Object> anchor);
  static engine::Pose WorldPose(Ref<Object> anchor) { return anchor ? anchor->WorldPose() : engine::Pose(); }
  bool IsControllersStatusChanged(const ControllerList& connected) const;
  void IssueVibration(float frequency, float amplitude);
  engine::Sequence ContinueVibration(float time_before_call, float time_left, float frequency,
                                     float amplitude);

  Ref<CameraRig> CameraRig_;
  Ref<Object> LeftController_;
  Ref<Object> RightController_;
  ControllerList ControllerInfoArray_;
  bool IsCheckControllersStatus_ = false;
  Button RightActionButton_;
  Button LeftActionButton_;
  Button DebugPanelButton_;
  double HapticsStartTime_ = 0;  // game time; 0 while no command runs
  HapticCommand StandbyHaptics_;
  HapticCommand CurrentHaptics_;
  engine::SequenceHandle Continuation_;
};

}  // namespace game

#pragma once

#include "game/frame/view/qv_additional_camera_data.h"

namespace game {

class TrackedPS4Devices;

/// Names the head camera and the controller anchors, and switches that camera's extra drawing.
/// Without camera data every switch only warns.
class CameraRig : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraRig>& fields);

  Ref<Object> MainCameraTransform() const { return MainCameraTransform_; }
  Ref<Object> LeftController() const { return LeftController_; }
  Ref<Object> RightController() const { return RightController_; }

  /// Whether the game asks for the overlay. Setting it has no effect until UpdateEnableOverlay().
  bool EnabledOverlay() const { return EnabledOverlay_; }
  void SetEnabledOverlay(bool enabled) { EnabledOverlay_ = enabled; }
  void UpdateEnableOverlay();
  /// Both of the above.
  void EnableOverlayDraw(bool enable);

  void EnableMirror(bool enable);
  void SetMirrorData(Vector3 mirror_position, Vector3 mirror_normal);
  void EnableVignette(bool enable);
  void SetVignetteParam(Color color, float range, float power);

 private:
  bool HasData(std::string_view warning) const;

  Ref<Object> MainCameraTransform_;
  Ref<QVAdditionalCameraData> AdditionalData_;
  Ref<Object> LeftController_;
  Ref<Object> RightController_;
  Ref<TrackedPS4Devices> PS4DualShock4_;
  Ref<TrackedPS4Devices> PS4Move_;
  bool EnabledOverlay_ = false;
  bool EnabledDebugOverlay_ = false;
};

}  // namespace game

/*
 * Passes requests for overlay, mirror and vignette on to the camera data, each behind HasData(),
 * which logs the caller's warning and makes the call do nothing if no data is assigned. Mirror and
 * vignette requests go straight through, while the overlay request is kept in the rig and combined
 * with a debug flag whenever UpdateEnableOverlay() runs.
 */
#include "game/frame/view/camera_rig.h"

#include "game/frame/vr/other_platforms.h"

namespace game {
namespace {

// The texts say that the camera does not support the overlay, mirror drawing or vignette drawing.
constexpr std::string_view NoOverlay = "オーバーレイに未対応のカメラです";
constexpr std::string_view NoMirror = "ミラー描画に未対応のカメラです";
constexpr std::string_view NoVignette = "ビネット描画に未対応のカメラです";

}  // namespace

void CameraRig::Describe(engine::Fields<CameraRig>& fields) {
  fields.Add("_MainCameraTransform", &CameraRig::MainCameraTransform_);
  fields.Add("_AdditionalData", &CameraRig::AdditionalData_);
  fields.Add("_LeftController", &CameraRig::LeftController_);
  fields.Add("_RightController", &CameraRig::RightController_);
  fields.Add("_PS4DualShock4", &CameraRig::PS4DualShock4_);
  fields.Add("_PS4Move", &CameraRig::PS4Move_);
  fields.Add("EnabledDebugOverlay", &CameraRig::EnabledDebugOverlay_);
}

void CameraRig::UpdateEnableOverlay() {
  if (!HasData(NoOverlay)) return;
  // Either flag is enough, so with the debug flag set the overlay stays on even after the game has
  // asked for it to go.
  EnabledOverlay_ || EnabledDebugOverlay_ ? AdditionalData_->EnableOverlay()
                                          : AdditionalData_->DisableOverlay();
}

void CameraRig::EnableOverlayDraw(bool enable) {
  // The request is stored even when there is no camera data and the update only warns.
  SetEnabledOverlay(enable);
  UpdateEnableOverlay();
}

void CameraRig::EnableMirror(bool enable) {
  if (!HasData(NoMirror)) return;
  enable ? AdditionalData_->EnableMirror() : AdditionalData_->DisableMirror();
}

void CameraRig::SetMirrorData(Vector3 mirror_position, Vector3 mirror_normal) {
  if (HasData(NoMirror)) AdditionalData_->SetMirrorData(mirror_position, mirror_normal);
}

void CameraRig::EnableVignette(bool enable) {
  if (!HasData(NoVignette)) return;
  enable ? AdditionalData_->EnableVignetteFade() : AdditionalData_->DisableVignetteFade();
}

void CameraRig::SetVignetteParam(Color color, float range, float power) {
  if (!HasData(NoVignette)) return;
  AdditionalData_->SetVignetteFadeColor(color);
  AdditionalData_->SetVignetteFadeRange(range);
  AdditionalData_->SetVignetteFadePower(power);
}

bool CameraRig::HasData(std::string_view warning) const {
  if (!AdditionalData_) Log::Warning(warning);
  return AdditionalData_ != nullptr;
}

}  // namespace game

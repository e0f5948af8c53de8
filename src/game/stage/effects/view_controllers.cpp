/*
 * Passes fog and vignette settings from animated fields to the camera or the scene. The spot fog
 * and the vignette look for their camera until it is there, and keep it afterwards. The distance
 * fog needs no camera: it reads the scene's values when enabled and writes its own from then on.
 */
#include "game/stage/effects/view_controllers.h"

#include "engine/render/environment.h"
#include "game/stage/effects/ready_camera_rig.h"

namespace game {

void SpotFogController::Describe(engine::Fields<SpotFogController>& fields) {
  fields.Add("_Alpha", &SpotFogController::Alpha_);
}

void SpotFogController::SetEnabled(bool enabled) {
  if (!QVAdditionalCamera_) QVAdditionalCamera_ = QVAdditionalCameraData::OfMainCamera();
  // This leaves before the object's active state is touched, so an active object stays active and
  // OnLateUpdate can try again.
  if (!QVAdditionalCamera_) return;
  if (enabled) {
    QVAdditionalCamera_->EnableSpotFog();
    QVAdditionalCamera_->SetSpotFogAlpha(Alpha_);
    QVAdditionalCamera_->SetSpotFogPosition(Owner().Position());
  } else {
    QVAdditionalCamera_->DisableSpotFog();
  }
  Owner().SetActive(enabled);
}

void SpotFogController::OnLateUpdate() {
  // With a camera in hand only the alpha is refreshed. Without one the whole switch is repeated,
  // which also sets the clearing's position.
  QVAdditionalCamera_ ? QVAdditionalCamera_->SetSpotFogAlpha(Alpha_) : SetEnabled(true);
}

void VignetteController::Describe(engine::Fields<VignetteController>& fields) {
  fields.Add("_Color", &VignetteController::Color_);
  fields.Add("_Range", &VignetteController::Range_);
  fields.Add("_Power", &VignetteController::Power_);
}

void VignetteController::OnUpdate() {
  if (!VRCamera_) {
    VRCamera_ = ReadyCameraRig();
    if (!VRCamera_) return;
    // The vignette is switched on once, when the rig is first found; after that only its values
    // are sent.
    VRCamera_->EnableVignette(true);
  }
  VRCamera_->SetVignetteParam(Color_, Range_, Power_);
}

void VignetteController::OnDestroy() {
  if (VRCamera_) VRCamera_->EnableVignette(false);
}

void SetFogParameter::Describe(engine::Fields<SetFogParameter>& fields) {
  fields.Add("_FogColor", &SetFogParameter::FogColor_);
  fields.Add("_StartDistance", &SetFogParameter::StartDistance_);
  fields.Add("_EndDistance", &SetFogParameter::EndDistance_);
}

void SetFogParameter::OnCreate() {
  CheckInstance();
  SetEnabled(false);
}

void SetFogParameter::OnEnable() {
  const engine::Atmosphere& air = engine::Environment::Active();
  // Taking over the present values first means that the first write in OnLateUpdate does not make
  // the fog jump.
  FogColor_ = air.FogColor;
  StartDistance_ = air.FogStartDistance;
  EndDistance_ = air.FogEndDistance;
}

void SetFogParameter::OnLateUpdate() {
  engine::Atmosphere& air = engine::Environment::Active();
  air.FogColor = FogColor_;
  air.FogStartDistance = StartDistance_;
  air.FogEndDistance = EndDistance_;
}

}  // namespace game

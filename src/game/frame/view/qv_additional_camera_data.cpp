/*
 * Registers the camera's pass settings as named fields, finds the main camera's set and packs the
 * vignette values into one vector. The setters store the vignette range and power as given, so
 * their limits are applied when the packed vector is asked for.
 */
#include "game/frame/view/qv_additional_camera_data.h"

#include "engine/render/camera.h"

namespace game {

void QVAdditionalCameraData::Describe(engine::Fields<QVAdditionalCameraData>& fields) {
  using Self = QVAdditionalCameraData;
  fields.Add("m_EnableMirror", &Self::EnableMirror_);
  fields.Add("m_EnableOverlay", &Self::EnableOverlay_);
  fields.Add("m_EnableScreenFade", &Self::EnableScreenFade_);
  fields.Add("m_EnableVignetteFade", &Self::EnableVignetteFade_);
  fields.Add("m_EnableSpotFog", &Self::EnableSpotFog_);
  fields.Add("m_VignetteFadeRange", &Self::VignetteFadeRange_);
  fields.Add("m_VignetteFadePower", &Self::VignetteFadePower_);
  fields.Add("m_EnableSkybox", &Self::EnableSkybox_);
  // The same bounds that SetShadowLevel keeps to.
  fields.Add("m_ShadowLevel", &Self::ShadowLevel_).Range(0, 2);
  fields.Add("_mirrorPosition", &Self::MirrorPosition_);
  fields.Add("_mirrorVector", &Self::MirrorVector_);
  fields.Add("m_ScreenFadeColor", &Self::ScreenFadeColor_);
  fields.Add("m_VignetteFadeColor", &Self::VignetteFadeColor_);
  fields.Add("_spotFogPosition", &Self::SpotFogPosition_);
  fields.Add("_spotFogAlpha", &Self::SpotFogAlpha_);
}

QVAdditionalCameraData* QVAdditionalCameraData::OfMainCamera() {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->Owner().GetComponent<QVAdditionalCameraData>() : nullptr;
}

void QVAdditionalCameraData::SetMirrorData(Vector3 position, Vector3 normal) {
  MirrorPosition_ = position;
  MirrorVector_ = normal;
}

Vector4 QVAdditionalCameraData::GetVignetteProp() const {
  // A range of 0.25 gives the reciprocal 4. The floor of 0.001 prevents a division by zero, so a
  // range of 0 gives 1000; a power of 0 becomes 1.
  const float range = engine::Clamp01(VignetteFadeRange_);
  return {range, 1 / std::max(0.001f, range), engine::Clamp(VignetteFadePower_, 1, 8), 0};
}

}  // namespace game

#pragma once

#include "game/frame/prelude.h"

namespace game {

/// The switches and values of the game's own drawing passes, for the camera on this object. The game writes
/// them; DefaultGameRendererSetup reads them for each picture, while this is active and enabled.
class QVAdditionalCameraData : public engine::Component {
 public:
  static void Describe(engine::Fields<QVAdditionalCameraData>& fields);

  /// The main camera's, or null.
  static QVAdditionalCameraData* OfMainCamera();

  void EnableMirror() { EnableMirror_ = true; }
  void DisableMirror() { EnableMirror_ = false; }
  /// A point on the mirror's plane and its normal, in world space.
  void SetMirrorData(Vector3 position, Vector3 normal);
  bool MirrorEnabled() const { return EnableMirror_; }
  Vector3 MirrorPosition() const { return MirrorPosition_; }
  Vector3 MirrorVector() const { return MirrorVector_; }

  void EnableOverlay() { EnableOverlay_ = true; }
  void DisableOverlay() { EnableOverlay_ = false; }
  bool OverlayEnabled() const { return EnableOverlay_; }

  void EnableScreenFade() { EnableScreenFade_ = true; }
  void DisableScreenFade() { EnableScreenFade_ = false; }
  /// Its alpha is the fade's strength.
  void SetScreenFadeColor(Color color) { ScreenFadeColor_ = color; }
  bool ScreenFadeEnabled() const { return EnableScreenFade_ && ScreenFadeColor_.A > Negligible; }
  Color GetScreenFadeColor() const { return ScreenFadeColor_; }

  void EnableVignetteFade() { EnableVignetteFade_ = true; }
  void DisableVignetteFade() { EnableVignetteFade_ = false; }
  void SetVignetteFadeColor(Color color) { VignetteFadeColor_ = color; }
  void SetVignetteFadeRange(float range) { VignetteFadeRange_ = range; }
  void SetVignetteFadePower(float power) { VignetteFadePower_ = power; }
  bool VignetteFadeEnabled() const { return EnableVignetteFade_ && VignetteFadeRange_ > Negligible; }
  Color GetVignetteFadeColor() const { return VignetteFadeColor_; }
  float VignetteFadeRange() const { return VignetteFadeRange_; }
  float VignetteFadePower() const { return VignetteFadePower_; }
  /// The range within 0..1, its reciprocal, the power within 1..8, and 0.
  Vector4 GetVignetteProp() const;

  void EnableSpotFog() { EnableSpotFog_ = true; }
  void DisableSpotFog() { EnableSpotFog_ = false; }
  void SetSpotFogAlpha(float alpha) { SpotFogAlpha_ = alpha; }
  void SetSpotFogPosition(Vector3 position) { SpotFogPosition_ = position; }
  bool SpotFogEnabled() const { return EnableSpotFog_ && SpotFogAlpha_ > Negligible; }
  /// The position, and the alpha raised a little so that full fog hides everything.
  Vector4 GetSpotFogProp() const { return {SpotFogPosition_, SpotFogAlpha_ * 1.03f}; }

  void EnableSkybox() { EnableSkybox_ = true; }
  void DisableSkybox() { EnableSkybox_ = false; }
  bool SkyboxEnabled() const { return EnableSkybox_; }

  /// 0 is off and 1 hard; anything else is stored as 2, soft.
  void SetShadowLevel(int32_t level) { ShadowLevel_ = level == 0 || level == 1 ? level : 2; }
  int32_t ShadowLevelInUse() const { return ShadowLevel_; }

 private:
  static constexpr float Negligible = 0.0001f;

  bool EnableMirror_ = false;
  bool EnableOverlay_ = false;
  bool EnableScreenFade_ = false;
  bool EnableVignetteFade_ = false;
  bool EnableSpotFog_ = false;
  float VignetteFadeRange_ = 0;
  float VignetteFadePower_ = 1;
  bool EnableSkybox_ = false;
  int32_t ShadowLevel_ = 2;
  Vector3 MirrorPosition_;
  Vector3 MirrorVector_;
  Color ScreenFadeColor_ = Color::Clear;
  Color VignetteFadeColor_ = Color::Clear;
  Vector3 SpotFogPosition_;
  float SpotFogAlpha_ = 0;
};

}  // namespace game

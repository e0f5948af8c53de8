#pragma once

#include "engine/render/light.h"
#include "game/frame/prelude.h"

namespace game {

/// A lamp that starts dimmed, and can be brought back to the intensity that its light was given.
class DarkStandlight : public engine::Component {
 public:
  static void Describe(engine::Fields<DarkStandlight>& fields) {
    fields.Add("_LightSource", &DarkStandlight::LightSource_);
    fields.Add("_DarkStandlightIntensity", &DarkStandlight::DarkStandlightIntensity_);
  }

  /// From 0, dimmed, to 1.
  void LerpIntensity(float interpolation_value) {
    if (!LightSource_) return;
    LightSource_->SetIntensity(
        engine::Lerp(DarkStandlightIntensity_, StandardIntensity_, interpolation_value));
  }

 private:
  void OnCreate() override {
    if (LightSource_) StandardIntensity_ = LightSource_->Intensity();
    LerpIntensity(0);
  }

  Ref<engine::Light> LightSource_;
  float DarkStandlightIntensity_ = 1.5f;
  float StandardIntensity_ = 0;
};

/// A note to authors that this object's shadow setting is meant as it is. No code reads it.
class DontChangeCastShadow : public engine::Component {};

}  // namespace game

#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "game/frame/prelude.h"

namespace engine {
class LineRenderer;
class Material;
class Renderer;
struct RaycastHit;
}  // namespace engine

namespace game {

/// Draws one beam along its object's forward axis, with a marker where it lands.
class PlayerPointerEffect : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerPointerEffect>& fields);

  float MaxDistance() const { return MaxDistance_; }
  Ref<engine::LineRenderer> PointerLineRenderer() const { return PointerLineRenderer_; }

  void SetMaterials();
  /// `current_step` runs from 1 to 0 over a shot. A blinking beam fades once it is below `blink_start_rate`;
  /// any other changes its width.
  void Display(float blink_start_rate, float current_step);

 private:
  void OnStart() override { SetMaterials(); }

  /// Answers the beam's alpha.
  float Animate(float blink_start_rate, float current_step);
  void ShowMarker(const engine::RaycastHit& hit, float alpha);

  std::shared_ptr<engine::Material> PointerMaterialForPC_;
  std::shared_ptr<engine::Material> PointerMaterialForPS4_;
  Ref<engine::LineRenderer> PointerLineRenderer_;
  Color StartColor_{1, 0, 0, 1};
  Color EndColor_{1, 0, 0, 1};
  engine::Curve BlinkAlphaCurve_;
  engine::Curve HitCircleSizeCurveForPS4_;  // over the distance; despite the name, on every platform
  Ref<engine::Renderer> PointerHitCircleForPS4_;
  bool ShowHitCircle_ = true;
  Ref<Object> PointerHitLocator_;
  float MaxDistance_ = 5;
  float PointerWidthMultiplier_ = 1;
  engine::LayerMask PointerHitLayerMask_;
  bool BlinkingPointer_ = true;
  float EffectDurationScale_ = 1;
};

}  // namespace game

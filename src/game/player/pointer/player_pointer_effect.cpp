/*
 * Draws a beam with a line renderer and puts a marker where it lands. Display drives the work: it
 * animates the beam, casts a ray along the owner's forward axis, stretches the line to the hit and
 * hands that hit to ShowMarker. The alpha that Animate answers goes on to the marker, so that beam
 * and marker fade together. Display stores no progress of its own, so the caller passes the step
 * of the shot whenever the beam is to change.
 */
#include "game/player/pointer/player_pointer_effect.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "game/frame/util/physics_utils.h"
#include "game/frame/vr/platform_utils.h"

namespace game {
namespace {

constexpr engine::PropertyId PointerMBPAlphaID = "_alpha";
constexpr float PointerHitExtendDistance = 0.1f;  // the line runs on into what it hits

}  // namespace

void PlayerPointerEffect::Describe(engine::Fields<PlayerPointerEffect>& fields) {
  fields.Add("_PointerMaterialForPC", &PlayerPointerEffect::PointerMaterialForPC_);
  fields.Add("_PointerMaterialForPS4", &PlayerPointerEffect::PointerMaterialForPS4_);
  fields.Add("_PointerLineRenderer", &PlayerPointerEffect::PointerLineRenderer_).Required();
  fields.Add("_StartColor", &PlayerPointerEffect::StartColor_);
  fields.Add("_EndColor", &PlayerPointerEffect::EndColor_);
  fields.Add("_BlinkAlphaCurve", &PlayerPointerEffect::BlinkAlphaCurve_);
  fields.Add("_HitCircleSizeCurveForPS4", &PlayerPointerEffect::HitCircleSizeCurveForPS4_);
  fields.Add("_PointerHitCircleForPS4", &PlayerPointerEffect::PointerHitCircleForPS4_);
  fields.Add("_ShowHitCircle", &PlayerPointerEffect::ShowHitCircle_);
  fields.Add("_PointerHitLocator", &PlayerPointerEffect::PointerHitLocator_);
  fields.Add("_MaxDistance", &PlayerPointerEffect::MaxDistance_);
  fields.Add("_PointerWidthMultiplier", &PlayerPointerEffect::PointerWidthMultiplier_);
  fields.Add("_PointerHitLayerMask", &PlayerPointerEffect::PointerHitLayerMask_);
  fields.Add("_BlinkingPointer", &PlayerPointerEffect::BlinkingPointer_);
  fields.Add("_EffectDurationScale", &PlayerPointerEffect::EffectDurationScale_);
}

void PlayerPointerEffect::SetMaterials() {
  // A platform whose material is left empty keeps whatever the line renderer already has.
  const auto& material = PlatformUtils::IsPS4() ? PointerMaterialForPS4_ : PointerMaterialForPC_;
  if (material) PointerLineRenderer_->SetMaterial(material);
}

void PlayerPointerEffect::Display(float blink_start_rate, float current_step) {
  PointerLineRenderer_->SetPosition(0, {});
  const float alpha = Animate(blink_start_rate, current_step);

  engine::RaycastHit hit;
  // Without ShowHitCircle_ no ray is cast: the line keeps its length and the locator is switched
  // off.
  const bool has_hit =
      ShowHitCircle_ && PhysicsUtils::RaycastNonAlloc(Owner().Position(), Owner().Forward(), hit,
                                                      MaxDistance_, PointerHitLayerMask_);
  if (ShowHitCircle_) {
    // A hit at 2 m draws 2.1 m of line, and a miss draws MaxDistance_. The length goes to the last
    // point, along local z.
    const float length = has_hit ? hit.Distance + PointerHitExtendDistance : MaxDistance_;
    PointerLineRenderer_->SetPosition(PointerLineRenderer_->PositionCount() - 1, {0, 0, length});
  }
  if (PointerHitLocator_) PointerHitLocator_->SetActive(has_hit);
  if (has_hit) ShowMarker(hit, alpha);
}

float PlayerPointerEffect::Animate(float blink_start_rate, float current_step) {
  float alpha = StartColor_.A;
  if (!BlinkingPointer_) {
    // With EffectDurationScale_ at 0.5 and a multiplier of 1, the width grows from 1 at step 1 to
    // 3 at step 0, where progress reaches 2. A negative multiplier narrows the beam instead, and
    // the clamp stops it at 0.
    const float progress = EffectDurationScale_ > 0 ? (1 - current_step) / EffectDurationScale_ : 1;
    PointerLineRenderer_->SetWidthMultiplier(std::max(progress * PointerWidthMultiplier_ + 1, 0.0f));
    return alpha;
  }
  if (blink_start_rate > 0 && current_step <= blink_start_rate) {
    // With a blink start of 0.25, step 0.1 gives 0.15 / 0.25 = 0.6 of the blink. The test for a
    // rate above 0 keeps the divisor from being zero.
    const float blinked = (blink_start_rate - current_step) / blink_start_rate;
    alpha = BlinkAlphaCurve_.Evaluate(engine::Progress(blinked, EffectDurationScale_));
  }
  PointerLineRenderer_->SetStartColor(StartColor_.WithAlpha(alpha));
  return alpha;
}

void PlayerPointerEffect::ShowMarker(const engine::RaycastHit& hit, float alpha) {
  if (PointerHitCircleForPS4_ && PointerHitCircleForPS4_->Owner().IsActive()) {
    PointerHitCircleForPS4_->EditPropertyBlock().SetFloat(PointerMBPAlphaID, alpha);
    PointerHitCircleForPS4_->Owner().SetLocalScale(Vector3(HitCircleSizeCurveForPS4_.Evaluate(hit.Distance)));
  }
  if (PointerHitLocator_)
    PointerHitLocator_->SetPositionAndRotation(hit.Point, engine::LookRotation(hit.Normal));
}

}  // namespace game

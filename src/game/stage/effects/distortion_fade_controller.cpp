/*
 * Sends the animated fade and colours to the shaders in each update, through property blocks.
 * OnStart reads the block of each material slot once, and OnUpdate changes only the fade values in
 * those stored blocks before handing them back, so the other values found at the start are kept.
 * The dark sphere has a single block for its whole renderer and follows its own alpha instead of
 * Fade.
 */
#include "game/stage/effects/distortion_fade_controller.h"

namespace game {

void DistortionFadeController::Describe(engine::Fields<DistortionFadeController>& fields) {
  fields.Add("Fade", &DistortionFadeController::Fade).Note("1 whole, 0 gone");
  fields.Add("BlackSphereAlpha", &DistortionFadeController::BlackSphereAlpha);
  fields.Add("BurningColor", &DistortionFadeController::BurningColor);
  fields.Add("SphereColor", &DistortionFadeController::SphereColor);
  fields.Add("_BlackSphereRenderer", &DistortionFadeController::BlackSphereRenderer_);
  fields.Add("_MeshRenderers", &DistortionFadeController::MeshRenderers_);
  fields.Add("_SkinnedMeshRenderers", &DistortionFadeController::SkinnedMeshRenderers_);
}

void DistortionFadeController::OnStart() {
  for (const auto& renderer : MeshRenderers_) Cache(renderer);
  for (const auto& renderer : SkinnedMeshRenderers_) Cache(renderer);
  if (BlackSphereRenderer_) BlackSpherePropBlock_ = BlackSphereRenderer_->GetPropertyBlock();
}

void DistortionFadeController::Cache(const Ref<engine::Renderer>& renderer) {
  if (!renderer) return;
  for (size_t slot = 0; slot < renderer->Materials().size(); ++slot) {
    // The slots are counted once, at the start, so a material added to the renderer later gets no
    // fade.
    CachedSlots_.push_back({renderer, slot, renderer->GetPropertyBlock(slot)});
  }
}

void DistortionFadeController::OnUpdate() {
  // The conversion keeps both ends, 0 and 1, and lifts what lies between: a Fade of 0.5 is sent as
  // about 0.74.
  const float gamma_fade = engine::LinearToSrgb(Fade);
  for (CachedSlot& slot : CachedSlots_) {
    if (!slot.Renderer) continue;
    slot.PropBlock.SetFloat(DistortionFadeProperty::FadeID, gamma_fade);
    slot.PropBlock.SetColor(DistortionFadeProperty::BurningColorID, BurningColor);
    slot.Renderer->SetPropertyBlock(slot.PropBlock, slot.MaterialIndex);
  }
  if (!BlackSphereRenderer_) return;
  // The sphere's alpha travels in the same shader property that carries Fade for the meshes.
  BlackSpherePropBlock_.SetFloat(DistortionFadeProperty::FadeID, engine::LinearToSrgb(BlackSphereAlpha));
  BlackSpherePropBlock_.SetColor(DistortionFadeProperty::BurningColorID, BurningColor);
  BlackSpherePropBlock_.SetColor(DistortionFadeProperty::SphereColorID, SphereColor);
  BlackSphereRenderer_->SetPropertyBlock(BlackSpherePropBlock_);
}

}  // namespace game

/*
 * Feeds shader values to renderers through property blocks that the components own. The threshold
 * and the elapsed time are sent again in each update, whereas a picture is sent only when Change
 * is called.
 */
#include "game/stage/effects/material_controllers.h"

namespace game {

void AlphaThresholdController::Describe(engine::Fields<AlphaThresholdController>& fields) {
  fields.Add("AlphaThreshold", &AlphaThresholdController::AlphaThreshold);
  fields.Add("_CachedMR", &AlphaThresholdController::CachedMR_);
}

void AlphaThresholdController::OnUpdate() {
  // One block serves all the listed renderers, so they share the same threshold.
  MatPropBlock_.SetFloat(AlphaThresholdPropID, AlphaThreshold);
  for (const Ref<engine::MeshRenderer>& renderer : CachedMR_) {
    if (renderer) renderer->SetPropertyBlock(MatPropBlock_);
  }
}

void TextureChanger::Describe(engine::Fields<TextureChanger>& fields) {
  fields.Add("_Renderer", &TextureChanger::Renderer_).Note("the one beside it, if left out");
  fields.Add("_TexturePropertyName", &TextureChanger::TexturePropertyName_);
  fields.Add("_TexturePatterns", &TextureChanger::TexturePatterns_);
}

void TextureChanger::OnStart() {
  // A renderer set in the fields wins; the object is searched only when none was given.
  if (!Renderer_) Renderer_ = Owner().GetComponent<engine::Renderer>();
  MaterialPropertyBlock_.emplace();
  if (Renderer_) Renderer_->SetPropertyBlock(*MaterialPropertyBlock_);
  IsInitialized_ = true;
}

void TextureChanger::Change(int32_t pattern_no) {
  // The range is tested before the element is read. std::ssize is signed, so a negative number is
  // not turned into a huge one. With three pictures, 0 to 2 pass, and 3 or an empty place in the
  // list warns.
  if (pattern_no < 0 || pattern_no >= std::ssize(TexturePatterns_) || !TexturePatterns_[pattern_no]) {
    Log::Warning("TextureChanger : {0}のテクスチャが未セットか、または番号が不正です", Name());
    return;
  }
  // The block exists only from OnStart on, so an earlier call finds none and makes one here.
  if (!MaterialPropertyBlock_) {
    Log::Error("{0}のMaterialPropertyBlockがnullになっています! IsInitialized={1}", Name(), IsInitialized_);
    MaterialPropertyBlock_.emplace();
  }
  MaterialPropertyBlock_->SetTexture(TexturePropertyName_, TexturePatterns_[pattern_no]);
  if (Renderer_) Renderer_->SetPropertyBlock(*MaterialPropertyBlock_);
}

void SetElapsedTimeToMaterialProperty::Describe(engine::Fields<SetElapsedTimeToMaterialProperty>& fields) {
  fields.Add("_MaterialPropertyName", &SetElapsedTimeToMaterialProperty::MaterialPropertyName_);
}

void SetElapsedTimeToMaterialProperty::OnUpdate() {
  // The time is sent before it is advanced, so the first update sends 0.
  MatPropBlock_.SetFloat(MaterialPropertyName_, ElapsedTime_);
  if (TargetRenderer_) TargetRenderer_->SetPropertyBlock(MatPropBlock_);
  ElapsedTime_ += Time::Delta();
}

}  // namespace game

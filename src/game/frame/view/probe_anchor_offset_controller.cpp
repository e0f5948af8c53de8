/*
 * Gives a renderer an anchor object of its own and, at each late update, moves it to the centre of
 * the renderer's current bounds plus the offset.
 */
#include "game/frame/view/probe_anchor_offset_controller.h"

namespace game {

void ProbeAnchorOffsetController::Describe(engine::Fields<ProbeAnchorOffsetController>& fields) {
  fields.Add("Offset", &ProbeAnchorOffsetController::Offset_);
  fields.Add("_CachedRenderer", &ProbeAnchorOffsetController::CachedRenderer_);
}

void ProbeAnchorOffsetController::OnStart() {
  if (!CachedRenderer_) {
    CachedRenderer_ = Owner().GetComponent<engine::Renderer>();
    Log::Warning(CachedRenderer_ ? "{0}の_CachedRendererの参照を解決しました（事前設定を推奨します）"
                                 : "{0}に有効なRendererが存在しません",
                 Name());
  }
  AnchorTransform_ = Object::Create("ProbeAnchorOffsetController Anchor", &Owner());
}

void ProbeAnchorOffsetController::OnLateUpdate() {
  if (!CachedRenderer_ || !AnchorTransform_) return;
  // A centre of (1, 2, 0) and an offset of (0, 0.5, 0) give (1, 2.5, 0), however the owner is
  // turned.
  AnchorTransform_->SetPositionAndRotation(CachedRenderer_->WorldBounds().Center + Offset_,
                                           Owner().Rotation());
  AnchorTransform_->SetLocalScale(Owner().LocalScale());
  CachedRenderer_->SetProbeAnchor(AnchorTransform_);
}

void ProbeAnchorOffsetController::OnDestroy() {
  // The renderer lets go first, so that it is not left with an anchor that has been destroyed.
  if (CachedRenderer_) CachedRenderer_->SetProbeAnchor(nullptr);
  if (AnchorTransform_) AnchorTransform_->Destroy();
}

}  // namespace game

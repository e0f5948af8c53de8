/*
 * Tests the world bounds of the glass against the main camera's frustum at each update and
 * switches the camera's mirror on or off when the answer changes. Setup disables the mirror and
 * clears IsVisible_ together, so the two agree before the first test. While the camera data is
 * missing, each update tries Setup again.
 */
#include "game/stage/mirrors/mirror_became_visible.h"

#include "engine/render/camera.h"

namespace game {

void MirrorBecameVisible::Describe(engine::Fields<MirrorBecameVisible>& fields) {
  fields.Add("TargetMirrorObject", &MirrorBecameVisible::TargetMirrorObject_);
}

void MirrorBecameVisible::OnStart() {
  if (!TargetMirrorObject_) Log::Error("TargetMirrorObject must be registered.");
  Setup();
}

void MirrorBecameVisible::Setup() {
  QVAdditionalCamera_ = QVAdditionalCameraData::OfMainCamera();
  if (!QVAdditionalCamera_) return;
  if (TargetMirrorObject_) TargetMirrorRenderer_ = TargetMirrorObject_->GetComponent<engine::Renderer>();
  IsVisible_ = false;
  QVAdditionalCamera_->DisableMirror();
}

void MirrorBecameVisible::OnUpdate() {
  if (!IsSetup()) Setup();
  const engine::Camera* const camera = engine::Camera::Main();
  if (!IsSetup() || !camera) return;
  // A missing or inactive glass counts as out of view.
  SetVisible(TargetMirrorRenderer_ && TargetMirrorObject_->IsActiveInHierarchy() &&
             camera->GetFrustum().Intersects(TargetMirrorRenderer_->WorldBounds()));
}

void MirrorBecameVisible::SetVisible(bool is_visible) {
  if (std::exchange(IsVisible_, is_visible) == is_visible) return;
  is_visible ? QVAdditionalCamera_->EnableMirror() : QVAdditionalCamera_->DisableMirror();
}

}  // namespace game

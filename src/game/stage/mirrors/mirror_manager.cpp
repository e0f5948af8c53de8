/*
 * Passes the plane of its object to the camera rig at each update, and late in the frame moves the
 * look-at point to the place on the glass nearest the main camera.
 */
#include "game/stage/mirrors/mirror_manager.h"

#include "engine/render/camera.h"
#include "game/stage/effects/ready_camera_rig.h"

namespace game {

void MirrorManager::Describe(engine::Fields<MirrorManager>& fields) {
  fields.Add("_MirrorLookAtPosition", &MirrorManager::MirrorLookAtPosition_).Note("a child of the glass");
  fields.Add("_MirrorPlaneMeshFilter", &MirrorManager::MirrorPlaneMeshFilter_).Note("the glass");
}

void MirrorManager::OnUpdate() {
  if (!CameraRig_) CameraRig_ = ReadyCameraRig();
  if (CameraRig_) CameraRig_->SetMirrorData(Owner().Position(), Owner().Up());
}

void MirrorManager::OnLateUpdate() {
  const engine::Camera* const camera = engine::Camera::Main();
  if (!camera || !MirrorLookAtPosition_ || !MirrorPlaneMeshFilter_ || !MirrorPlaneMeshFilter_->GetMesh())
    return;
  // This world position is only a step: reading it back as a local one gives the camera's place in
  // the parent's space, which must be that of the glass for the mesh bounds to fit.
  MirrorLookAtPosition_->SetPosition(camera->Owner().Position());
  const engine::Bounds& glass = MirrorPlaneMeshFilter_->GetMesh()->GetBounds();
  MirrorLookAtPosition_->SetLocalPosition(
      engine::Flat(glass.ClosestPoint(MirrorLookAtPosition_->LocalPosition())));
}

}  // namespace game

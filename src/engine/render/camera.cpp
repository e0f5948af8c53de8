/*
 * Lists a camera's settings by name and derives its lens and frustum from them. A target texture
 * changes two things: its size replaces the stored aspect, and the camera can no longer be the
 * main one.
 */
#include "engine/render/camera.h"

namespace engine {

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::FieldOfView_).Range(1, 179);
  fields.Add("aspect", &Camera::Aspect_).Range(0.1f, 10);
  fields.Add("near", &Camera::NearPlane_).Range(0.001f, 1000);
  fields.Add("far", &Camera::FarPlane_);
  fields.Add("depth", &Camera::Depth_);
  fields.Add("cullingMask", &Camera::CullingMask_);
  fields.Add("clear", &Camera::ClearMode_);
  fields.Add("background", &Camera::BackgroundColor_);
  fields.Add("target", &Camera::TargetTexture_);
}

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (!camera->TargetTexture_) return camera;
  }
  return nullptr;
}

Lens Camera::GetLens() const {
  if (!TargetTexture_) return Lens::Symmetric(FieldOfView_, Aspect_);
  const Vector2 size(TargetTexture_->Width(), TargetTexture_->Height());
  // A target of 512 by 256 gives an aspect of 2.
  return Lens::Symmetric(FieldOfView_, size.x / size.y);
}

Frustum Camera::GetFrustum() const {
  // The view matrix applies first, so the planes come out in world space and can be tested against
  // world bounds.
  return Frustum(GetLens().Projection(NearPlane_, FarPlane_) * ViewMatrix(Owner().WorldPose()));
}

}  // namespace engine

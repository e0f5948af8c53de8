/*
 * Describes the box into which a beam's spot is thrown. The projection is built once at creation,
 * while SetParameter moves the box to each new hit and then has the manager refresh this
 * projector's slot.
 */
#include "game/stage/beams/reflected_light_projector.h"

#include "engine/render/frustum.h"
#include "game/stage/beams/light_projector_manager.h"

namespace game {

void ReflectedLightProjector::Describe(engine::Fields<ReflectedLightProjector>& fields) {
  fields.Add("_Manager", &ReflectedLightProjector::Manager_);
  fields.Add("_NearClipPlane", &ReflectedLightProjector::NearClipPlane_);
  fields.Add("_ToHitPointLength", &ReflectedLightProjector::ToHitPointLength_);
  fields.Add("_FromHitPointLength", &ReflectedLightProjector::FromHitPointLength_);
  fields.Add("_Color", &ReflectedLightProjector::Color_);
}

void ReflectedLightProjector::OnCreate() {
  StartNormal_ = Owner().Forward();
  Direction_ = -StartNormal_;
  const float far_clip_plane = ToHitPointLength_ + FromHitPointLength_;
  // Half the box's depth: the default lengths give a far plane of 1.1 and a size of (1.1 - 0.01) /
  // 2 = 0.545.
  const float orthographic_size = (far_clip_plane - NearClipPlane_) / 2;
  ProjectionMatrix_ = engine::OrthographicProjection(orthographic_size, NearClipPlane_, far_clip_plane);
}

void ReflectedLightProjector::SetParameter(Vector3 hit_position, Vector3 normal, float alpha) {
  const Vector3 forward = Owner().Forward();
  // Steps back from the surface so that the hit lies inside the box. With the defaults, a hit at z
  // = 5 seen along +z puts the object at 4.9 and the box from 4.91 to 6.
  if (!engine::IsZero(hit_position)) Owner().SetPosition(hit_position - forward * ToHitPointLength_);
  StartNormal_ = normal;
  Direction_ = -forward;
  Color_.A = alpha;
  // Comes last, as the manager reads the values set above.
  if (Manager_ && Index_) Manager_->UpdateProperty(*Index_);
}

Matrix4 ReflectedLightProjector::ExtractOrthoProjectorMatrix() const {
  return ProjectionMatrix_ * engine::ViewMatrix(Owner().WorldPose());
}

}  // namespace game

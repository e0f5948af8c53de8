/*
 * Turns a mirror and its fork to face half-way between the way back to the light and the wanted
 * outgoing direction, whenever either of the two changes.
 */
#include "game/stage/beams/light_reflector_rotate.h"

namespace game {
namespace {

void Face(const Ref<Object>& part, Vector3 forward) {
  // A zero vector has no direction to look along, so the part then keeps its rotation.
  if (part && !engine::IsZero(forward)) part->SetRotation(engine::LookRotation(forward));
}

}  // namespace

void LightReflectorRotate::Describe(engine::Fields<LightReflectorRotate>& fields) {
  fields.Add("_IncidentLight", &LightReflectorRotate::IncidentLight_);
  fields.Add("_XRotationObj", &LightReflectorRotate::XRotationObj_).Note("the mirror, which faces along +z");
  fields.Add("_YRotationObj", &LightReflectorRotate::YRotationObj_).Note("its fork, which stays upright");
}

void LightReflectorRotate::OnLateUpdate() {
  if (!IncidentLight_) return;
  const Vector3 to_light = -IncidentLight_->Up();
  const Vector3 aim = Owner().Forward();
  if (engine::Same(to_light, LatestLightDirection_) && engine::Same(aim, LatestSelfForward_)) return;
  LatestLightDirection_ = to_light;
  LatestSelfForward_ = aim;

  // The sum of two unit vectors bisects them: to_light (1, 0, 0) and aim (0, 0, 1) give about
  // (0.71, 0, 0.71).
  const Vector3 normal = engine::Normalized(to_light + aim);
  Face(YRotationObj_, engine::Flat(normal));
  Face(XRotationObj_, normal);
}

}  // namespace game

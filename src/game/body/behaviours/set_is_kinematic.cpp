/*
 * Makes the partner's rigidbody kinematic and disables its collider on entry, then sets both the
 * other way on exit, using the references that entry stored.
 */
#include "game/body/behaviours/set_is_kinematic.h"

namespace game {

void SetIsKinematic::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  if (Target_ != ReferenceResolver::Type::Partner) return Log::Warning("{0} 未対応", Target_);
  const Ref<Object> partner = ReferenceResolver::GetSceneObject(Target_);
  // Without a partner both references become null, which keeps Switch from touching components of
  // an earlier entry.
  Rigidbody_ = partner ? partner->GetComponent<engine::Rigidbody>() : nullptr;
  Collider_ = partner ? partner->GetComponent<engine::Collider>() : nullptr;
  Switch(true);
}

void SetIsKinematic::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  Switch(false);
}

void SetIsKinematic::Switch(bool is_kinematic) const {
  if (Rigidbody_) Rigidbody_->SetKinematic(is_kinematic);
  if (Collider_) Collider_->SetEnabled(!is_kinematic);
}

}  // namespace game

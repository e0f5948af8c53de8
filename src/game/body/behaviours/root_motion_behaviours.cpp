/*
 * Switches an animator's root motion on and off by state, and can pass the motion on to the parent
 * object. Overlapping `MoveByRootMotion` states share a counter component on the animator's
 * object, so only the first entry and the last exit touch the switch. The other two behaviours set
 * it directly, without the counter.
 */
#include "game/body/behaviours/root_motion_behaviours.h"

#include "engine/animation/animator.h"

namespace game {

using engine::Animator;
using engine::AnimatorStateInfo;

void MoveByRootMotion::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int32_t) {
  Object& object = animator.Owner();
  ParentTransform_ = object.Parent();
  Counter_ = object.GetComponent<MoveByRootMotionCounter>();
  if (!Counter_) Counter_ = object.AddComponent<MoveByRootMotionCounter>();
  if (Counter_->IncrementCount()) animator.SetApplyRootMotion(true);
}

void MoveByRootMotion::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int32_t) {
  if (!ParentTransform_) return;
  ParentTransform_->SetPositionAndRotation(animator.RootPosition(), animator.RootRotation());
  // The parent has taken the motion, so the object's own offset is cleared; otherwise it would
  // count twice.
  animator.Owner().SetLocalRotation({});
  animator.Owner().SetLocalPosition({});
}

void MoveByRootMotion::OnStateExit(Animator& animator, const AnimatorStateInfo&, int32_t) {
  // In a transition from one such state to another the count goes 1, 2, 1, and root motion stays
  // on.
  if (Counter_ && Counter_->DecrementCount()) animator.SetApplyRootMotion(false);
}

void ApplyRootMotion::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int32_t) {
  animator.SetApplyRootMotion(true);
}

void DisapplyRootMotion::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int32_t) {
  animator.SetApplyRootMotion(false);
}

}  // namespace game

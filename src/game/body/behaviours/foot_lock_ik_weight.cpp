/*
 * Drives the position and rotation weights of both foot effectors from curves that an animated
 * locator carries in its transform. Entering the state finds the IK manager and stores the feet's
 * late poses in the effectors; updates then set the weights, and leaving clears them. All three go
 * through `ForEachWeight`, which skips any weight whose operation is `None`.
 */
#include "game/body/behaviours/foot_lock_ik_weight.h"

#include "engine/animation/animator.h"

namespace game {

void FootLockIKWeight::Describe(engine::Fields<FootLockIKWeight>& fields) {
  using Self = FootLockIKWeight;
  fields.Add("Mirror", &Self::Mirror_);
  fields.Add("_OperationLeftFootPositionWeight", &Self::OperationLeftFootPositionWeight_)
      .Note("curve: position z × 100");
  fields.Add("_OperationLeftFootRotationWeight", &Self::OperationLeftFootRotationWeight_)
      .Note("curve: rotation z");
  fields.Add("_OperationRightFootPositionWeight", &Self::OperationRightFootPositionWeight_)
      .Note("curve: position x × -100");
  fields.Add("_OperationRightFootRotationWeight", &Self::OperationRightFootRotationWeight_)
      .Note("curve: rotation x");
  fields.Add("IsFixWeight", &Self::IsFixWeight_);
}

FootLockIKWeight::LocatorValues FootLockIKWeight::ReadLocator() const {
  const Ref<Object> locator = IK_->FootLockWeightLocator;
  // Without a locator the curves read as zero, so `MotionCurve` then acts like `AlwaysZero`.
  if (!locator) return {};
  const Vector3 position = locator->LocalPosition(), angles = locator->LocalEulerAngles();
  // Mirroring swaps the feet but keeps each channel's scale: a local z of 0.01 is a position
  // weight of 1, for the right foot here and for the left one otherwise.
  if (Mirror_) return {position.x * -100, angles.x, position.z * 100, angles.z};
  return {position.z * 100, angles.z, position.x * -100, angles.x};
}

template <class Visitor>
void FootLockIKWeight::ForEachWeight(Visitor visit) const {
  // Covers a state whose object has no IK manager or rig; every callback then does nothing.
  if (!IK_ || !IK_->RigIK()) return;
  const auto operate = [&](SetValueOperation operation, float curve, float& weight, auto& value,
                           auto late_value) {
    if (operation == SetValueOperation::None) return;
    // The lock refers to parameters of `operate`, so a visitor must call it before it returns and
    // must not store it.
    visit(operation == SetValueOperation::MotionCurve ? engine::Clamp01(curve) : 0, weight,
          [&] { value = late_value; });
  };
  const LocatorValues curves = ReadLocator();
  engine::IKEffector& left = IK_->RigIK()->Solver.LeftFootEffector;
  engine::IKEffector& right = IK_->RigIK()->Solver.RightFootEffector;
  operate(OperationLeftFootPositionWeight_, curves.LeftPositionWeight, left.PositionWeight, left.Position,
          IK_->LateLeftFootPos());
  operate(OperationLeftFootRotationWeight_, curves.LeftRotationWeight, left.RotationWeight, left.Rotation,
          IK_->LateLeftFootRot());
  operate(OperationRightFootPositionWeight_, curves.RightPositionWeight, right.PositionWeight, right.Position,
          IK_->LateRightFootPos());
  operate(OperationRightFootRotationWeight_, curves.RightRotationWeight, right.RotationWeight, right.Rotation,
          IK_->LateRightFootRot());
}

void FootLockIKWeight::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) {
  IK_ = animator.Owner().GetComponent<IKManager>();
  // Only the targets are set here; the weights wait for the first update.
  ForEachWeight([](float, float&, auto lock) { lock(); });
}

void FootLockIKWeight::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  ForEachWeight([this](float wanted, float& weight, auto lock) {
    const bool is_full = engine::Approximately(wanted, 1);
    // Holds back a partial rise from a weight of at most a half. From 0, a curve of 0.6 changes
    // nothing and a curve of 1 locks fully; from 0.7, a rise to 0.8 is followed. Falls always
    // pass.
    if (IsFixWeight_ && wanted > weight && weight <= 0.5f && !is_full) return;
    // Locks only on arrival at full weight. Doing so again on each update would let the target
    // drift along with the foot.
    if (is_full && !engine::Approximately(weight, 1)) lock();
    weight = wanted;
  });
}

void FootLockIKWeight::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  ForEachWeight([](float, float& weight, auto) { weight = 0; });
}

}  // namespace game

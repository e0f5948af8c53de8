/*
 * Keeps a Bullet constraint in step with a Joint and the two bodies it ties. Bind drops the
 * constraint when the joint was retied or a body was exchanged, and BeginStep makes a new one as
 * soon as both ends are present. BeginStep reads the bodies' build counts and WasMoved, so it
 * relies on their state for the same step.
 */
#include "engine/physics/solver/solver_joint.h"

namespace engine {

void SolverJoint::Bind(std::shared_ptr<MovingBody> own, std::shared_ptr<MovingBody> other) {
  if (!WasRetied() && own == Own_ && other == Other_) return;
  // Must come before the pointers change: the constraint refers to the old bodies, which may be
  // freed by the assignments below.
  LetGo();
  TieCount_ = Source_.TieCount_;
  Own_ = std::move(own);
  Other_ = std::move(other);
}

void SolverJoint::BeginStep() {
  const Ref<Rigidbody> connected = Source_.ConnectedBody();
  // No other body means the ground only if the joint names none; a named body that is absent or
  // destroyed must not turn into the ground.
  const bool other_is_missing = !Other_ && (connected || connected.IsExpired());
  if (TieCount_ == 0 || !Own_ || other_is_missing || Own_ == Other_) return;

  // The solver measures from each centre of mass, which a rebuilt body may have moved.
  const uint32_t build_counts = Own_->BuildCount() + (Other_ ? Other_->BuildCount() : 0);
  // Counts only go up, so a rebuild of either body changes the sum.
  if (std::exchange(BuildCounts_, build_counts) != build_counts) LetGo();
  if (Own_->Source()->IsKinematic() && (!Other_ || Other_->Source()->IsKinematic())) return;

  if (!Constraint_) {
    const Pose& frame = Source_.OtherFrame_;
    Constraint_ = Source_.MakeConstraint(
        Own_->Body(), Other_ ? Other_->Body() : Solver_.Ground(), Own_->FromCenter(Source_.OwnFrame_),
        Other_ ? Other_->FromCenter(frame) : ToBullet(frame.Position, frame.Rotation));
    Solver_.Dynamics().addConstraint(Constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    WakeBoth();
  } else if (Own_->WasMoved() || (Other_ && Other_->WasMoved())) {
    WakeBoth();
  }
}

void SolverJoint::LetGo() {
  if (!Constraint_) return;
  // Wakes first, because the bodies are reached through the constraint.
  WakeBoth();
  Solver_.Dynamics().removeConstraint(Constraint_.get());
  Constraint_.reset();
}

void SolverJoint::WakeBoth() {
  Constraint_->getRigidBodyA().activate();
  Constraint_->getRigidBodyB().activate();
}

}  // namespace engine

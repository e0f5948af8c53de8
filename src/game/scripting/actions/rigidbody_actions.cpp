/*
 * These actions push a rigid body, set its drag or make it kinematic. The two repeatable ones look
 * the body up in Prepare and use the kept reference in Act, while the kinematic one does both in a
 * single Act. For the push, Prepare also settles the force, so a repeated Act applies the same
 * vector even if the variables change meanwhile.
 */
#include "game/scripting/actions/rigidbody_actions.h"

namespace game {

void AdvancedAddForce::Describe(engine::Fields<AdvancedAddForce>& fields) {
  fields.Add("TargetObject", &AdvancedAddForce::TargetObject_);
  fields.Add("ForceVector", &AdvancedAddForce::ForceVector_).Note("wins over the three components");
  fields.Add("ForceX", &AdvancedAddForce::ForceX_);
  fields.Add("ForceY", &AdvancedAddForce::ForceY_);
  fields.Add("ForceZ", &AdvancedAddForce::ForceZ_);
  fields.Add("ForcePosition", &AdvancedAddForce::ForcePosition_).Note("a world point; only with World");
  fields.Add("ApplySpace", &AdvancedAddForce::ApplySpace_);
  fields.Add("ForceMode", &AdvancedAddForce::ForceMode_);
  fields.Add("EveryFrame", &AdvancedAddForce::EveryFrame_).Note("in every physics step");
}

bool AdvancedAddForce::Prepare() {
  TargetRigidbody_ = TargetObject_.Find<engine::Rigidbody>();
  if (!TargetRigidbody_) return false;
  // A bound ForceVector is taken whole. Otherwise each unbound component keeps what ForceValue_
  // already holds: if that is (0, 5, 0) and only ForceX is bound, to 2, the result is (2, 5, 0).
  ForceValue_ = ForceVector_.ValueOr(
      {ForceX_.ValueOr(ForceValue_.x), ForceY_.ValueOr(ForceValue_.y), ForceZ_.ValueOr(ForceValue_.z)});
  return true;
}

void AdvancedAddForce::Act() {
  // The body may have been destroyed since Prepare, and a repeating push then ends here.
  if (!TargetRigidbody_) return Finish();
  // Self is tested first, so ForcePosition has no effect with it.
  if (ApplySpace_ == Space::Self) {
    TargetRigidbody_->AddRelativeForce(ForceValue_, ForceMode_);
  } else if (ForcePosition_.IsUnbound()) {
    TargetRigidbody_->AddForce(ForceValue_, ForceMode_);
  } else {
    // The point is read at each push, unlike the force, so it can follow a moving variable.
    TargetRigidbody_->AddForceAtPosition(ForceValue_, ForcePosition_.Value(), ForceMode_);
  }
}

void AdvancedSetDrag::Describe(engine::Fields<AdvancedSetDrag>& fields) {
  fields.Add("TargetObject", &AdvancedSetDrag::TargetObject_);
  fields.Add("Drag", &AdvancedSetDrag::Drag_);
  fields.Add("EveryFrame", &AdvancedSetDrag::EveryFrame_);
}

bool AdvancedSetDrag::Prepare() {
  TargetRigidbody_ = TargetObject_.Find<engine::Rigidbody>();
  // A false result reports that there is no body to work on.
  return static_cast<bool>(TargetRigidbody_);
}

void AdvancedSetDrag::Act() {
  if (!TargetRigidbody_) return Finish();
  // Drag is read on each call, so with EveryFrame the body follows the variable.
  TargetRigidbody_->SetDrag(Drag_.Value());
}

void AdvancedSetIsKinematic::Describe(engine::Fields<AdvancedSetIsKinematic>& fields) {
  fields.Add("TargetObject", &AdvancedSetIsKinematic::TargetObject_);
  fields.Add("IsKinematic", &AdvancedSetIsKinematic::IsKinematic_);
}

void AdvancedSetIsKinematic::Act() {
  if (const auto body = TargetObject_.Find<engine::Rigidbody>()) body->SetKinematic(IsKinematic_.Value());
}

}  // namespace game

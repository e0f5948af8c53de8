/*
 * Applies the chosen sleep and centre-of-mass settings once, on creation, to the rigid body of its
 * own object, then copies the sleep state at each physics step; without a body IsSleeping() stays
 * false.
 */
#include "game/frame/util/rigidbody_helper.h"

namespace game {

void RigidbodyHelper::Describe(engine::Fields<RigidbodyHelper>& fields) {
  fields.Add("_NeverSleepObject", &RigidbodyHelper::NeverSleepObject_);
  fields.Add("_UseCenterOfMass", &RigidbodyHelper::UseCenterOfMass_);
  fields.Add("_CenterOfMass", &RigidbodyHelper::CenterOfMass_);
}

void RigidbodyHelper::OnCreate() {
  Rb_ = Owner().GetComponent<engine::Rigidbody>();
  if (!Rb_) return;
  if (NeverSleepObject_) Rb_->SetSleepThreshold(0);
  if (UseCenterOfMass_) Rb_->SetCenterOfMass(CenterOfMass_);
}

void RigidbodyHelper::OnPhysicsStep() {
  if (Rb_) IsSleeping_ = Rb_->IsSleeping();
}

}  // namespace game

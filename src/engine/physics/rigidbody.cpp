/*
 * Holds the state that scripts change on a body between physics steps. Velocities are stored
 * directly, while pushes of every mode are turned into impulses and summed until MovingBody takes
 * them at the next step. Whatever sets the body moving also clears its sleeping flag, which
 * MovingBody reads to wake the solver's body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
  fields.Add("mass", &Rigidbody::Mass_).Range(1e-4f, 1e6f);
  fields.Add("drag", &Rigidbody::Drag_).Range(0, Infinity);
  fields.Add("angularDrag", &Rigidbody::AngularDrag_).Range(0, Infinity);
  fields.Add("useGravity", &Rigidbody::UseGravity_);
  fields.Add("isKinematic", &Rigidbody::IsKinematic_);
  fields.Add("constraints", &Rigidbody::Constraints_);
  fields.Handler("SetKinematic", &Rigidbody::SetKinematic);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same value again must not stop a moving body.
  if (kinematic == IsKinematic_) return;
  IsKinematic_ = kinematic;
  Velocity_ = AngularVelocity_ = {};
  Pushes_ = {};
  IsSleeping_ = false;
  // The solver's body is built as either kinematic or dynamic, so the switch needs a new one.
  NeedsRebuild_ = true;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (IsKinematic_) return;
  Velocity_ = velocity;
  // Any motion wakes the body; a zero velocity leaves a sleeping one asleep.
  IsSleeping_ &= IsZero(velocity);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (IsKinematic_) return;
  AngularVelocity_ = velocity;
  IsSleeping_ &= IsZero(velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { Pushes_.Central += Accept(force, mode); }

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  AddForce(Owner().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 world_point, ForceMode mode) {
  const Vector3 impulse = Accept(force, mode);
  Pushes_.AtPoints += impulse;
  // Taken about the object's origin; MovingBody shifts it to the centre of mass, which it reads
  // from the solver's body.
  Pushes_.Moment += Cross(world_point - Owner().Position(), impulse);
}

/// Wakes the body and gives the push as an impulse; zero when the body cannot take it.
Vector3 Rigidbody::Accept(Vector3 force, ForceMode mode) {
  if (IsKinematic_ || !IsActiveAndEnabled() || force == Vector3{}) return {};
  IsSleeping_ = false;
  const bool lasts_a_step = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const bool ignores_mass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
  // With steps of 0.02 s and mass 2, a value of 10 gives 0.2 as Force, 10 as Impulse, 20 as
  // VelocityChange and 0.4 as Acceleration.
  return force * (lasts_a_step ? Time::PhysicsStep : 1.0f) * (ignores_mass ? Mass_ : 1.0f);
}

void Rigidbody::OnEnable() {
  IsSleeping_ = false;
  Global<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() { Global<PhysicsWorld>().Remove(*this); }

}  // namespace engine

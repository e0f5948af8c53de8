/*
 * Carries one Rigidbody's state into its solver body before a step and back afterwards. Colliders
 * are gathered first; BeginStep then rebuilds the solver body if they or the settings changed. A
 * kinematic body follows its object, gliding there over the substeps, while a dynamic one takes
 * over velocities and waiting pushes. EndStep returns velocity, sleep state and pose, but never
 * moves the object of a kinematic body.
 */
#include "engine/physics/solver/moving_body.h"

#include <algorithm>

namespace engine {
namespace {

/// A kinematic body that comes further than this in one step was put there, and flings nothing.
constexpr float LongestGlide = 0.25f;
/// The turning speed at which a body may sleep, in rad/s for each m/s of its threshold.
constexpr float SleepSpinRatio = 5;

/// 1 for each of three axes that is free, and 0 for each that is frozen.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints first_axis) {
  // Shifts the first axis's bit to test each axis: constraints 5 with first axis 1 freeze x and z,
  // which gives (0, 1, 0).
  const auto is_free = [=](int axis) {
    return (static_cast<int>(constraints) & static_cast<int>(first_axis) << axis) != 0 ? 0.0f : 1.0f;
  };
  return {is_free(0), is_free(1), is_free(2)};
}

// Dividing keeps the factor above zero for any finite drag, so drag slows but never reverses: drag
// 5 over 0.02 s gives 1 / 1.1, about 0.91.
float AfterDrag(float drag) { return 1 / (1 + std::max(drag, 0.0f) * Time::PhysicsStep); }

}  // namespace

void MovingBody::BeginStep() {
  const Pose pose = Source_.Owner().WorldPose();
  const bool must_rebuild = std::exchange(Source_.NeedsRebuild_, false) || !IsMadeOf(Included_);
  // Must come before Rebuild, which takes this same pose and would hide the move.
  WasMoved_ = must_rebuild || !IsAt(pose);
  if (must_rebuild) Rebuild(pose);
  // Emptied only after Rebuild has used it, ready for the colliders of the next step.
  Included_.clear();

  if (Source_.IsKinematic()) return Follow(pose);
  if (!IsAt(pose)) Teleport(pose);
  ApplyMotion();
}

void MovingBody::Rebuild(const Pose& pose) {
  Build(Included_, Source_.IsKinematic() ? Kind::Kinematic : Kind::Dynamic, Source_.Mass_,
        Source_.CenterOfMass_, pose);
  btRigidBody& body = Body();
  body.setLinearFactor(FreeAxes(Source_.Constraints_, RigidbodyConstraints::FreezePositionX));
  body.setAngularFactor(FreeAxes(Source_.Constraints_, RigidbodyConstraints::FreezeRotationX));
  body.setGravity(ToBullet(Source_.UseGravity_ ? Physics::Gravity : Vector3{}));
  body.setSleepingThresholds(Source_.SleepThreshold_, Source_.SleepThreshold_ * SleepSpinRatio);
  body.activate(true);
  // A body that has just turned dynamic never reaches Follow, so a glide from its kinematic time
  // has to end here.
  IsGliding_ = false;
}

void MovingBody::Follow(const Pose& pose) {
  // Starts from where the solver has the body, not from the object, which has already moved.
  GlideStart_ = Origin();
  IsGliding_ = !IsAt(pose);
  if (IsGliding_ && Distance(GlideStart_.Position, pose.Position) > LongestGlide) {
    Teleport(pose);
    IsGliding_ = false;
  }
  // An active kinematic body keeps all that touches it awake.
  btRigidBody& body = Body();
  body.forceActivationState(IsGliding_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  body.setLinearVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  if (IsGliding_) WakeNeighbours();
}

void MovingBody::ApplyMotion() {
  btRigidBody& body = Body();
  if (!Source_.IsSleeping_ && !body.isActive()) body.activate();
  // A sleeping body has no pushes waiting, since taking one clears the sleeping flag.
  if (!body.isActive()) return;

  // The factor is 0 on a frozen axis, which also removes any velocity a script set there.
  body.setLinearVelocity(ToBullet(Source_.Velocity_ * AfterDrag(Source_.Drag_)) * body.getLinearFactor());
  body.setAngularVelocity(ToBullet(Source_.AngularVelocity_ * AfterDrag(Source_.AngularDrag_)) *
                          body.getAngularFactor());

  // Empties the store as it reads it, so that each push acts once.
  const auto [central, at_points, moment] = std::exchange(Source_.Pushes_, {});
  if (central == Vector3{} && at_points == Vector3{} && moment == Vector3{}) return;
  const Vector3 to_center = FromBullet(body.getCenterOfMassPosition()) - Source_.Owner().Position();
  body.applyCentralImpulse(ToBullet(central + at_points));
  // Moves the moment from the object's origin to the centre of mass. A push exactly at the centre
  // has moment Cross(to_center, push), so nothing remains and the body does not spin.
  body.applyTorqueImpulse(ToBullet(moment - Cross(to_center, at_points)));
  body.activate();
}

void MovingBody::Glide(float fraction) {
  if (!IsGliding_) return;
  const Pose end = Source_.Owner().WorldPose();
  // Bullet's transform sits at the centre of mass, so the object's pose has to be converted first.
  Body().setWorldTransform(CenterAt({Lerp(GlideStart_.Position, end.Position, fraction),
                                     Lerp(GlideStart_.Rotation, end.Rotation, fraction)}));
}

void MovingBody::EndStep() {
  btRigidBody& body = Body();
  Object& object = Source_.Owner();
  Source_.IsSleeping_ = !body.isActive();
  if (Source_.IsKinematic()) {
    // The solver does not run while everything sleeps.
    if (IsGliding_ && !IsAt(object.WorldPose())) Teleport(object.WorldPose());
    return;
  }
  Source_.Velocity_ = FromBullet(body.getLinearVelocity());
  Source_.AngularVelocity_ = FromBullet(body.getAngularVelocity());
  // Spares the object a write when the step did not move it.
  if (IsAt(object.WorldPose())) return;
  const Pose pose = Origin();
  object.SetPositionAndRotation(pose.Position, pose.Rotation);
}

}  // namespace engine

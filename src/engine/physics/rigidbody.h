#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
  Force = 0,           ///< Newtons, for one physics step.
  Impulse = 1,         ///< Newton seconds.
  VelocityChange = 2,  ///< Metres a second, whatever the mass.
  Acceleration = 5,    ///< Metres a second squared, for one physics step, whatever the mass.
};

/// Along and about the world's axes. Content may list several.
enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePositionZ = 4,
  FreezePosition = 7,
  FreezeRotationX = 8,
  FreezeRotationY = 16,
  FreezeRotationZ = 32,
  FreezeRotation = 56,
};

/// Lets physics move its object. Writing the object's transform teleports the body.
class Rigidbody : public Component {
 public:
  static void Describe(Fields<Rigidbody>& fields);

  /// A kinematic body follows its object and pushes others, but nothing pushes it.
  bool IsKinematic() const { return IsKinematic_; }
  void SetKinematic(bool kinematic);

  /// The share of its speed that it loses in a second, roughly.
  float Drag() const { return Drag_; }
  void SetDrag(float drag) { Drag_ = drag; }

  Vector3 Velocity() const { return Velocity_; }
  void SetVelocity(Vector3 velocity);
  /// Radians a second, about the world's axes.
  Vector3 AngularVelocity() const { return AngularVelocity_; }
  void SetAngularVelocity(Vector3 velocity);

  // A push acts in the next physics step. A kinematic or inactive body ignores it.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// `force` is in the body's own axes.
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 world_point, ForceMode mode = ForceMode::Force);

  /// From the object's origin, along its axes, unscaled. Until it is set it is worked out from the colliders.
  void SetCenterOfMass(Vector3 center) { CenterOfMass_ = center, NeedsRebuild_ = true; }
  void ResetCenterOfMass() { CenterOfMass_.reset(), NeedsRebuild_ = true; }
  void ResetInertiaTensor() { NeedsRebuild_ = true; }

  /// A body that has stayed slower than its threshold (m/s) for a while sleeps until something disturbs it.
  bool IsSleeping() const { return IsSleeping_; }
  /// With 0 it never sleeps.
  void SetSleepThreshold(float speed) { SleepThreshold_ = speed, NeedsRebuild_ = true; }

  void OnFieldsWritten() override { NeedsRebuild_ = true; }

 private:
  friend class MovingBody;

  /// The pushes that wait for the next step.
  struct Pushes {
    Vector3 Central;   // through the centre of mass
    Vector3 AtPoints;  // all others
    Vector3 Moment;    // of those others, about the object's origin
  };

  void OnEnable() override;
  void OnDisable() override;
  Vector3 Accept(Vector3 force, ForceMode mode);

  float Mass_ = 1;
  float Drag_ = 0;
  float AngularDrag_ = 0.05f;
  bool UseGravity_ = true;
  bool IsKinematic_ = false;
  RigidbodyConstraints Constraints_ = RigidbodyConstraints::None;

  std::optional<Vector3> CenterOfMass_;
  float SleepThreshold_ = 0.03f;
  Vector3 Velocity_;
  Vector3 AngularVelocity_;
  Pushes Pushes_;
  bool IsSleeping_ = false;
  bool NeedsRebuild_ = false;
};

}  // namespace engine

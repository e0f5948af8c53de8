#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/physics/solver/solver_body.h"

namespace engine {

/// A Rigidbody in the solver: carries its state in before a step and out again after it.
class MovingBody : public SolverBody {
 public:
  MovingBody(Solver& solver, Rigidbody& source) : SolverBody(solver), Source_(source) {}

  const Rigidbody* Source() const { return &Source_; }
  /// Simulated, and not asleep.
  bool IsAwake() { return !Source_.IsKinematic() && Body().isActive(); }
  /// Whether its object was moved from outside since the last step.
  bool WasMoved() const { return WasMoved_; }
  const Object* GetObject() const { return &Source_.Owner(); }

  /// Names one of its colliders for the coming step.
  void Include(const Collider& collider) { Included_.emplace_back(collider, Source_.Owner().WorldPose()); }
  void BeginStep();
  /// Takes a kinematic body that fraction of the way to its object, so that it pushes with the right speed.
  void Glide(float fraction);
  void EndStep();

 private:
  void Rebuild(const Pose& pose);
  void Follow(const Pose& pose);
  void ApplyMotion();

  Rigidbody& Source_;
  std::vector<Part> Included_;
  Pose GlideStart_;
  bool IsGliding_ = false;
  bool WasMoved_ = false;
};

}  // namespace engine

#pragma once

#include <optional>
#include <span>

#include "engine/navigation/nav_route.h"
#include "engine/scene/component.h"

namespace engine {

/// Plans a way over the navigation mesh and simulates a walk along it. It never moves its object: its user
/// reads where it would go, moves the character, and writes the outcome back with SetNextPosition.
class NavMeshAgent : public Component {
 public:
  static void Describe(Fields<NavMeshAgent>& fields);

  /// Metres a second.
  float Speed() const { return Speed_; }
  void SetSpeed(float speed) { Speed_ = speed; }
  void SetAcceleration(float acceleration) { Acceleration_ = acceleration; }
  /// Degrees a second. It is for the user, who turns the character.
  float AngularSpeed() const { return AngularSpeed_; }
  /// The height of the next position above the floor.
  float BaseOffset() const { return BaseOffset_; }
  void SetBaseOffset(float offset) { BaseOffset_ = offset; }

  /// A stopped agent keeps its path and stands.
  bool IsStopped() const { return IsStopped_; }
  void SetStopped(bool stopped) { IsStopped_ = stopped; }

  /// The path is planned, from where the object stands, in the agent's next update for which the mesh is
  /// ready. To a goal that cannot be reached it leads as near as it can.
  void SetDestination(Vector3 goal) { PendingGoal_ = goal; }
  bool IsPathPending() const { return PendingGoal_.has_value(); }
  void ResetPath();

  /// The agent's place on the floor, every turn of the path, and its end; the place alone with no way to go.
  std::span<const Vector3> Corners() const;
  /// The corner that it heads for.
  Vector3 SteeringTarget() const;
  /// Along the path; exactly 0 at its end and without one.
  float RemainingDistance() const { return Route_ ? Route_->RemainingDistance() : 0; }
  /// Horizontal.
  Vector3 DesiredVelocity() const;

  Vector3 NextPosition() const { return Corners().front() + Axis::Up * BaseOffset_; }
  /// Puts the simulation there, or as near as the mesh allows.
  void SetNextPosition(Vector3 position);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void PlaceOnMesh();

  float Speed_ = 3.5f;
  float Acceleration_ = 8;
  float AngularSpeed_ = 120;
  float BaseOffset_ = 0;
  bool IsStopped_ = false;

  std::optional<NavRoute> Route_;  // none off the mesh
  Vector3 OffMeshPosition_;
  float SimulatedSpeed_ = 0;
  std::optional<Vector3> PendingGoal_;
};

}  // namespace engine

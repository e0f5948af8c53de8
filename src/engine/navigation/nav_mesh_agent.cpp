/*
 * Walks a simulated point along a route and leaves moving the object to its user. A destination is
 * only stored; a later update places the agent on a mesh again, plans the route, then advances
 * along it at a speed that builds up and brakes before the end.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/navigation/navigation.h"

namespace engine {

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
  fields.Add("speed", &NavMeshAgent::Speed_).Range(0, 100);
  fields.Add("acceleration", &NavMeshAgent::Acceleration_).Range(0, 1000);
  fields.Add("angularSpeed", &NavMeshAgent::AngularSpeed_).Range(0, 3600);
}

void NavMeshAgent::ResetPath() {
  PendingGoal_.reset();
  SimulatedSpeed_ = 0;
  if (Route_) Route_->Clear();
}

std::span<const Vector3> NavMeshAgent::Corners() const {
  // Off the mesh one stored point stands in, so `Corners().front()` is valid in either case.
  return Route_ ? Route_->Corners() : std::span(&OffMeshPosition_, 1);
}

Vector3 NavMeshAgent::SteeringTarget() const {
  const auto corners = Corners();
  return corners[corners.size() > 1 ? 1 : 0];
}

Vector3 NavMeshAgent::DesiredVelocity() const {
  if (IsStopped_) return {};
  // The highest speed from which the agent can still brake in the way left, v = sqrt(2as). With
  // acceleration 8, 1 m allows 4 m/s and 0.25 m allows 2 m/s.
  const float braking_speed = std::sqrt(2 * std::max(Acceleration_, 0.0f) * RemainingDistance());
  return Normalized(Flat(SteeringTarget() - Corners().front())) * std::min(Speed_, braking_speed);
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
  OffMeshPosition_ = position - Axis::Up * BaseOffset_;
  if (Route_) Route_->Resynchronise(OffMeshPosition_);
}

void NavMeshAgent::OnEnable() { PlaceOnMesh(); }

void NavMeshAgent::OnUpdate() {
  if (Time::Delta() == 0) return;
  if (PendingGoal_) {
    // Waiting here also halts the walk along an older route.
    if (Global<Navigation>().IsBaking()) return;
    PlaceOnMesh();  // the room may be another one by now
    if (Route_) Route_->Plan(*PendingGoal_);
    PendingGoal_.reset();
  }
  if (!Route_) return;

  // Only the speed builds up. The walk heads straight for its corner, so it cannot circle round one.
  const Vector3 desired = DesiredVelocity();
  // Speed rises gradually but drops at once with the desired one, so a stopped agent stands
  // immediately.
  SimulatedSpeed_ = std::min(SimulatedSpeed_ + Acceleration_ * Time::Delta(), Length(desired));
  Route_->Slide(MoveTowards(Route_->Position(), SteeringTarget(), SimulatedSpeed_ * Time::Delta()));
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  // Must be read before the route goes, so that NextPosition keeps answering with the last place.
  OffMeshPosition_ = Corners().front();
  Route_.reset();
}

void NavMeshAgent::PlaceOnMesh() {
  OffMeshPosition_ = Owner().Position();
  Route_.reset();
  if (const auto place = Global<Navigation>().Locate(OffMeshPosition_, NavRoute::Reach)) {
    Route_.emplace(place->Mesh, place->Location);
  }
}

}  // namespace engine

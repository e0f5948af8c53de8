/*
 * Gives the solvers their life cycle: Initiate checks the set-up, gathers the bones and stores
 * their pose, after which FixTransforms restores that pose and Update solves anew. Points_ holds
 * pointers into the derived solver's own data, so its bone lists must not be resized or moved
 * without a new initiation.
 */
#include "engine/ik/ik_solver.h"

#include <algorithm>

namespace engine {

void IKSolver::Point::StoreDefaultLocalState() {
  if (Transform) DefaultLocalPose = {Transform->LocalPosition(), Transform->LocalRotation()};
}

void IKSolver::Point::FixTransform() const {
  Object* const bone = Transform.Get();
  if (!bone) return;
  bone->SetLocalPosition(DefaultLocalPose.Position);
  bone->SetLocalRotation(DefaultLocalPose.Rotation);
}

void IKSolver::Describe(Fields<IKSolver>& fields) {
  fields.Add("IKPosition", &IKSolver::IKPosition);
  fields.Add("IKPositionWeight", &IKSolver::IKPositionWeight);
}

void IKSolver::Initiate(Object& root) {
  Root_ = root;
  // FixTransforms does not ask whether the solver is initiated, so a failed attempt must leave no
  // old bones behind.
  Points_.clear();
  std::string message;
  Initiated_ = IsValid(message);
  if (!Initiated_) return Log::Warning(message);
  Points_ = ListPoints();
  // Runs with Points_ filled but before the pose is stored, so a pose changed here becomes part of
  // the default.
  OnInitiate();
  StoreDefaultLocalState();
  IsFirstInitiation_ = false;
}

void IKSolver::Update() {
  // One destroyed bone stops the whole solve, because derived solvers use their bones unchecked.
  if (!Initiated_ || std::ranges::any_of(Points_, [](Point* point) { return point->Transform.IsExpired(); }))
    return;
  OnUpdate();
}

void IKSolver::StoreDefaultLocalState() {
  for (Point* point : Points_) point->StoreDefaultLocalState();
}

void IKSolver::FixTransforms() {
  if (IKPositionWeight <= 0) return;
  for (const Point* point : Points_) point->FixTransform();
}

IKSolver::Point* IKSolver::GetPoint(const Object& transform) const {
  const auto found =
      std::ranges::find_if(Points_, [&](Point* point) { return point->Transform == &transform; });
  return found == Points_.end() ? nullptr : *found;
}

void IKComponent::OnCreate() {
  if (!GetIKSolver().Initiated()) GetIKSolver().Initiate(Owner());
}

void IKComponent::OnAnimate() { GetIKSolver().FixTransforms(); }

void IKComponent::OnLateUpdate() { GetIKSolver().Update(); }

}  // namespace engine

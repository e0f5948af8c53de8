/*
 * Turns the bones in three stages: their positions are copied into Joints_, SolveAim works out the
 * turns on that copy, and the results go back to the real bones. ListPoints sizes Joints_ to match
 * Bones, so bones added later need a new initiation before OnUpdate may index them.
 */
#include "engine/ik/aim_ik.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int Passes = 4;

}  // namespace

void AimSolver::Bone::Describe(Fields<Bone>& fields) {
  fields.Add("bone", &Bone::Joint).Required();
  fields.Add("weight", &Bone::Weight).Range(0, 1);
}

void AimSolver::Describe(Fields<AimSolver>& fields) {
  fields.Inherit<IKSolver>();
  fields.Add("target", &AimSolver::Target);
  fields.Add("transform", &AimSolver::Transform).Required();
  fields.Add("axis", &AimSolver::AimAxis);
  fields.Add("bones", &AimSolver::Bones).Required();
}

bool AimSolver::IsValid(std::string& message) const {
  const auto carries_it = [this](const Bone& bone) {
    return bone.Joint.Transform && Transform->IsChildOf(*bone.Joint.Transform);
  };
  if (Transform && !Bones.empty() && std::ranges::all_of(Bones, carries_it)) return true;
  message = "AimIK needs an aimed object, and bones that carry it.";
  return false;
}

std::vector<IKSolver::Point*> AimSolver::ListPoints() {
  std::vector<Point*> points;
  for (Bone& bone : Bones) points.push_back(&bone.Joint);
  Joints_.resize(Bones.size());
  return points;
}

void AimSolver::OnUpdate() {
  if (Target) IKPosition = Target->Position();
  if (IKPositionWeight <= 0 || !Transform) return;
  for (size_t i = 0; i < Bones.size(); ++i)
    Joints_[i] = {Bones[i].Joint.Transform->Position(), Bones[i].Weight};
  SolveAim(Joints_, Transform->Position(), Transform->TransformDirection(AimAxis), IKPosition, Passes);
  for (size_t i = 0; i < Bones.size(); ++i) {
    // Turn includes the joints above, so the master weight is applied to these totals before
    // OwnTurn splits them.
    Joints_[i].Turn = Slerp(Quaternion(), Joints_[i].Turn, IKPositionWeight);
    // Root side first, each bone has already been carried by its parent. With totals of 10 and 15
    // degrees about one axis, the second bone turns only 5 more.
    Bones[i].Joint.Turn(OwnTurn(Joints_, i));
  }
}

}  // namespace engine

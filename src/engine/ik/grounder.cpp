/*
 * Probes the floor under each animated foot, eases a stored height and normal towards what it
 * finds, and hands the result to the BipedIK of the same object as offsets. These must be in place
 * before that solver runs, since it takes and clears them in its update.
 */
#include "engine/ik/grounder.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace engine {
namespace {

/// The steepest floor, in degrees, that a foot lies flat on.
constexpr float SteepestTilt = 35;
/// The share of its remaining tilt that a foot makes up in a second.
constexpr float TiltRate = 12;

}  // namespace

void Grounder::Describe(Fields<Grounder>& fields) {
  fields.Add("weight", &Grounder::Weight_).Range(0, 1);
  fields.Add("layers", &Grounder::Layers_);
  fields.Add("maxStep", &Grounder::MaxStep_).Range(0, 2);
  fields.Add("footSpeed", &Grounder::FootSpeed_).Range(0, 100);
}

void Grounder::OnEnable() {
  Biped_ = Owner().GetComponent<BipedIK>();
  // Starts from flat floor again, so that heights from before a pause do not show.
  Floors_ = {};
}

void Grounder::OnLateUpdate() {
  // With BipedIK disabled nothing would take the offsets, and they would grow from frame to frame.
  if (Weight_ <= 0 || !Biped_ || !Biped_->IsEnabled()) return;
  BipedSolver& solver = Biped_->Solver;
  const BipedReferences& bones = solver.References;
  if (!bones.Root || !bones.LeftFoot() || !bones.RightFoot()) return;
  const float root_height = bones.Root->Position().y;
  Fit(Floors_[0], bones.LeftFoot()->Position(), root_height, solver.LeftFootEffector);
  Fit(Floors_[1], bones.RightFoot()->Position(), root_height, solver.RightFootEffector);
  // The lower foot decides: heights of 0.1 and -0.2 lower the hips by 0.2, so that its leg can
  // reach.
  solver.BodyOffset.y += std::min(Floors_[0].Height, Floors_[1].Height) * Clamp01(Weight_);
}

Grounder::Floor Grounder::Probe(Vector3 foot, float root_height) const {
  const Vector3 origin(foot.x, root_height + MaxStep_, foot.z);
  // With a step of 0.3 the ray runs from 0.3 above the root to 0.3 below it. A miss counts as flat
  // floor at root height.
  const auto hit =
      Physics::Raycast(origin, Axis::Down, 2 * MaxStep_, Layers_, QueryTriggerInteraction::Ignore);
  if (!hit) return {};
  return {hit->Point.y - root_height, Angle(hit->Normal, Axis::Up) <= SteepestTilt ? hit->Normal : Axis::Up};
}

void Grounder::Fit(Floor& floor, Vector3 foot, float root_height, IKEffector& effector) const {
  const Floor found = Probe(foot, root_height);
  // At 2.5 metres a second, a frame of 0.02 seconds moves the height by at most 0.05.
  floor.Height = MoveTowards(floor.Height, found.Height, FootSpeed_ * Time::Delta());
  floor.Normal = Lerp(floor.Normal, found.Normal, TiltRate * Time::Delta());
  effector.PositionOffset.y += floor.Height * Clamp01(Weight_);
  effector.RotationOffset = Lerp(Quaternion(), FromToRotation(Axis::Up, floor.Normal), Weight_);
}

}  // namespace engine

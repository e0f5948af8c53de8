/*
 * Poses a biped in one pass: each effector becomes a goal for its limb, the pelvis and spine are
 * pulled towards goals out of reach, and each limb is then bent onto its goal. Goals are planned
 * before the pelvis moves, because they blend from the animated places of the hands and feet.
 * Limbs are solved last, because the pulls move their roots. Offsets are used up by an update, so
 * whoever wants a lasting shift must add it again for the next one.
 */
#include "engine/ik/biped_ik.h"

#include <algorithm>
#include <utility>

#include "engine/ik/solve/two_bone.h"

namespace engine {
namespace {

/// The farthest, in metres, that the hips follow the feet.
constexpr float LongestHipShift = 0.15f;
/// The farthest, in degrees, that one bone of the spine bends after the hands.
constexpr float WidestLean = 20;

LimbJoints JointsOf(const BipedReferences::Limb& limb) {
  return {limb[0].Transform->Position(), limb[1].Transform->Position(), limb[2].Transform->Position()};
}

// A Target alone does not make an effector busy, since its pose counts only through the two
// weights.
bool IsIdle(const IKEffector* effector) {
  return effector->PositionWeight <= 0 && effector->RotationWeight <= 0 &&
         effector->PositionOffset == Vector3() && effector->RotationOffset == Quaternion();
}

}  // namespace

void BipedReferences::Describe(Fields<BipedReferences>& fields) {
  fields.Add("root", &BipedReferences::Root);
  fields.Add("pelvis", &BipedReferences::Pelvis).Required();
  fields.Add("spine", &BipedReferences::Spine).Required();
  fields.Add("head", &BipedReferences::Head).Required();
  fields.Add("leftArm", &BipedReferences::LeftArm).Required();
  fields.Add("rightArm", &BipedReferences::RightArm).Required();
  fields.Add("leftLeg", &BipedReferences::LeftLeg).Required();
  fields.Add("rightLeg", &BipedReferences::RightLeg).Required();
}

void BipedSolver::Describe(Fields<BipedSolver>& fields) {
  fields.Inherit<IKSolver>();
  fields.Add("references", &BipedSolver::References).Required();
  fields.Add("iterations", &BipedSolver::Iterations).Range(0, 10);
}

bool BipedSolver::IsValid(std::string& message) const {
  // Serves both the spine, a vector that may be empty, and the limbs, whose size is fixed. The
  // head is not checked, as no step of the solve uses it.
  const auto is_whole = [](const auto& bones) {
    return !bones.empty() &&
           std::ranges::all_of(bones, [](const Point& bone) { return bone.Transform != nullptr; });
  };
  const BipedReferences& bones = References;
  if (bones.Pelvis.Transform && is_whole(bones.Spine) && is_whole(bones.LeftArm) &&
      is_whole(bones.RightArm) && is_whole(bones.LeftLeg) && is_whole(bones.RightLeg)) {
    return true;
  }
  message = "BipedIK lacks a bone of the pelvis, the spine or a limb.";
  return false;
}

std::vector<IKSolver::Point*> BipedSolver::ListPoints() {
  std::vector<Point*> points{&References.Pelvis};
  for (Point& bone : References.Spine) points.push_back(&bone);
  for (auto* limb : {&References.LeftArm, &References.RightArm, &References.LeftLeg, &References.RightLeg}) {
    for (Point& bone : *limb) points.push_back(&bone);
  }
  // OnUpdate indexes these joints by spine bone, so the two sizes must agree.
  SpineJoints_.resize(References.Spine.size());
  return points;
}

void BipedSolver::OnUpdate() {
  const Vector3 body_offset = std::exchange(BodyOffset, {}) * Clamp01(IKPositionWeight);
  if (body_offset == Vector3() && std::ranges::all_of(Effectors(), IsIdle)) return;

  const Vector3 forward = Root().Forward();
  // The spans below rely on this order, arms first and legs last. The hints let a straight arm
  // bend backwards and a straight leg forwards.
  std::array<Reach, 4> limbs{Plan(References.LeftArm, LeftHandEffector, -forward, body_offset),
                             Plan(References.RightArm, RightHandEffector, -forward, body_offset),
                             Plan(References.LeftLeg, LeftFootEffector, forward, body_offset),
                             Plan(References.RightLeg, RightFootEffector, forward, body_offset)};
  // Tested only after planning, so that the offsets are cleared even at zero weight. Otherwise
  // they would pile up and jerk the body once the weight rises.
  if (IKPositionWeight <= 0) return;
  Object& pelvis = *References.Pelvis.Transform;
  pelvis.SetPosition(pelvis.Position() + body_offset);
  // Every round measures again, so it pulls only for what the earlier ones left. With 0 iterations
  // the divisions by Iterations inside the two pulls are never reached.
  for (int32_t i = 0; i < Iterations; ++i) {
    PullHips(std::span(limbs).last<2>());
    PullSpine(std::span(limbs).first<2>());
  }
  for (const Reach& limb : limbs) Solve(limb);
}

BipedSolver::Reach BipedSolver::Plan(const BipedReferences::Limb& bones, IKEffector& effector,
                                     Vector3 bend_hint, Vector3 body_offset) const {
  // The target's pose is written into the effector, so the last one stays in force after Target is
  // cleared.
  if (effector.Target) {
    effector.Position = effector.Target->Position();
    effector.Rotation = effector.Target->Rotation();
  }
  const Object& end = *bones[2].Transform;
  // Offsets are scaled by the master weight alone, since they shift the pose that the effector's
  // own weight blends from. With both weights at 1 the goal is the effector's position and the
  // offset no longer shows.
  const Vector3 resting = end.Position() + std::exchange(effector.PositionOffset, {}) * Weight(1) +
                          body_offset * Clamp01(effector.MaintainRelativePositionWeight);
  const Quaternion turned =
      Lerp(Quaternion(), std::exchange(effector.RotationOffset, {}), Weight(1)) * end.Rotation();
  // The two weights multiply: a position weight of 0.5 under a master weight of 0.5 moves the goal
  // a quarter of the way to the effector.
  const Pose goal{Lerp(resting, effector.Position, Weight(effector.PositionWeight)),
                  Slerp(turned, effector.Rotation, Weight(effector.RotationWeight))};
  return {bones, bend_hint, goal, Weight(effector.PositionWeight), Weight(effector.RotationWeight)};
}

Vector3 BipedSolver::Overreach(const Reach& limb) {
  if (limb.PositionWeight <= 0) return {};
  const LimbJoints joints = JointsOf(limb.Bones);
  const Vector3 wanted = limb.Goal.Position - joints.Root;
  return wanted -
         ClampLength(wanted, Distance(joints.Root, joints.Middle) + Distance(joints.Middle, joints.End));
}

void BipedSolver::PullHips(std::span<const Reach> legs) const {
  Object& pelvis = *References.Pelvis.Transform;
  for (const Reach& leg : legs) {
    // Dividing the limit by the rounds keeps the whole pull of one leg within it: with 4 rounds,
    // 0.15 becomes 0.0375 each. The second leg is measured after the first has moved the hips.
    const Vector3 pull = ClampLength(Overreach(leg), LongestHipShift / static_cast<float>(Iterations));
    if (!IsZero(pull)) pelvis.SetPosition(pelvis.Position() + pull);
  }
}

void BipedSolver::PullSpine(std::span<const Reach> arms) {
  for (const Reach& arm : arms) {
    const Vector3 pull = Overreach(arm);
    if (IsZero(pull)) continue;
    // The previous arm or round has bent the spine, so positions are read again. A new joint also
    // starts with no turn and a weight of 1, which shares the lean equally.
    for (size_t i = 0; i < SpineJoints_.size(); ++i)
      SpineJoints_[i] = {References.Spine[i].Transform->Position()};
    SolveLean(SpineJoints_, arm.Bones[0].Transform->Position(), pull,
              WidestLean / static_cast<float>(Iterations));
    for (size_t i = 0; i < SpineJoints_.size(); ++i) References.Spine[i].Turn(OwnTurn(SpineJoints_, i));
  }
}

void BipedSolver::Solve(const Reach& limb) const {
  // Legs are recognised by address, so a Reach must refer to the limbs inside References and not
  // to copies.
  const bool is_leg = &limb.Bones == &References.LeftLeg || &limb.Bones == &References.RightLeg;
  // A free arm simply hangs from the shoulder, wherever the spine has taken that.
  if (is_leg || limb.PositionWeight > 0) {
    const LimbTurns turns = SolveTwoBone(JointsOf(limb.Bones), limb.Goal.Position, limb.BendHint);
    limb.Bones[0].Turn(turns.Upper);
    // Lower is the whole turn of the second bone, and the first has already carried it by Upper.
    // If they are 50 and 30 degrees about one axis, 20 remain.
    limb.Bones[1].Turn(turns.Lower * Inverse(turns.Upper));
  }
  // A foot keeps its angle to the floor; a hand turns with its forearm unless it is held.
  Object& end = *limb.Bones[2].Transform;
  end.SetRotation(is_leg ? limb.Goal.Rotation
                         : Slerp(end.Rotation(), limb.Goal.Rotation, limb.RotationWeight));
}

void BipedIK::OnCreate() {
  // The root's forward direction gives the bend hints, so it must be set before the solver is
  // initiated with it.
  if (!Solver.References.Root) Solver.References.Root = Owner();
  Solver.Initiate(*Solver.References.Root);
}

}  // namespace engine

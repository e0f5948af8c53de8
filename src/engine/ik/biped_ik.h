#pragma once

#include <array>
#include <vector>

#include "engine/ik/ik_order.h"
#include "engine/ik/ik_solver.h"
#include "engine/ik/solve/chain.h"

namespace engine {

/// Where a hand or a foot is to be. Everything is in world space.
struct IKEffector {
  Ref<Object> Target;  ///< While set, it gives the position and the rotation.
  Vector3 Position;
  Quaternion Rotation;
  float PositionWeight = 0;
  float RotationWeight = 0;
  /// Where its weight blends from while the body is shifted: the animated place (0), or that shifted too (1).
  float MaintainRelativePositionWeight = 0;
  /// Added to the animated pose in the next solve, and then cleared.
  Vector3 PositionOffset;
  Quaternion RotationOffset;
};

/// The bones of a biped, by their parts in it.
struct BipedReferences {
  /// Upper, lower and end bone.
  using Limb = std::array<IKSolver::Point, 3>;

  static void Describe(Fields<BipedReferences>& fields);

  Ref<Object> LeftFoot() const { return LeftLeg[2].Transform; }
  Ref<Object> RightFoot() const { return RightLeg[2].Transform; }

  Ref<Object> Root;  ///< Stands on the floor and faces +z; the solver's own object unless given.
  IKSolver::Point Pelvis;
  std::vector<IKSolver::Point> Spine;  ///< Root side first; the last carries the arms.
  Ref<Object> Head;
  Limb LeftArm, RightArm, LeftLeg, RightLeg;
};

/// Puts hands and feet on their effectors. The hips follow a foot, and the spine a hand, that is out of
/// reach.
class BipedSolver : public IKSolver {
 public:
  static void Describe(Fields<BipedSolver>& fields);

  bool IsValid(std::string& message) const override;

  std::array<IKEffector*, 4> Effectors() {
    return {&LeftHandEffector, &RightHandEffector, &LeftFootEffector, &RightFootEffector};
  }

  BipedReferences References;
  IKEffector LeftHandEffector, RightHandEffector, LeftFootEffector, RightFootEffector;
  Vector3 BodyOffset;      ///< Shifts the pelvis in the next solve, and is then cleared.
  int32_t Iterations = 4;  ///< How often the body is pulled after the limbs; 0 moves the limbs alone.

 private:
  /// One limb during a solve.
  struct Reach {
    const BipedReferences::Limb& Bones;
    Vector3 BendHint;
    Pose Goal;
    float PositionWeight, RotationWeight;
  };

  std::vector<Point*> ListPoints() override;
  void OnUpdate() override;

  /// Takes the effector's offsets.
  Reach Plan(const BipedReferences::Limb& bones, IKEffector& effector, Vector3 bend_hint,
             Vector3 body_offset) const;
  /// By how much a held limb is too short.
  static Vector3 Overreach(const Reach& limb);
  void PullHips(std::span<const Reach> legs) const;
  void PullSpine(std::span<const Reach> arms);
  void Solve(const Reach& limb) const;
  float Weight(float effector_weight) const { return Clamp01(effector_weight) * Clamp01(IKPositionWeight); }

  std::vector<ChainJoint> SpineJoints_;
};

/// Full-body IK for a character.
class BipedIK : public IKComponent {
 public:
  static void Describe(Fields<BipedIK>& fields) { fields.Add("solver", &BipedIK::Solver).Required(); }

  const BipedReferences& References() const { return Solver.References; }

  BipedSolver Solver;

 private:
  IKSolver& GetIKSolver() override { return Solver; }
  void OnCreate() override;
  int LateUpdatePriority() const override { return IKOrder::Biped; }
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/ik/ik_order.h"
#include "engine/ik/ik_solver.h"
#include "engine/ik/solve/chain.h"

namespace engine {

/// Turns a chain of bones so that an axis of the aimed object points at `IKPosition`.
class AimSolver : public IKSolver {
 public:
  struct Bone {
    static void Describe(Fields<Bone>& fields);

    Point Joint;
    float Weight = 1;  ///< Its share of the turn, against the other bones'.
  };

  static void Describe(Fields<AimSolver>& fields);

  bool IsValid(std::string& message) const override;

  Ref<Object> Target;               ///< While set, `IKPosition` follows it.
  Ref<Object> Transform;            ///< The aimed object: the last bone, or one below it.
  Vector3 AimAxis = Axis::Forward;  ///< In the aimed object's space.
  std::vector<Bone> Bones;          ///< Root side first.

 private:
  std::vector<Point*> ListPoints() override;
  void OnUpdate() override;

  std::vector<ChainJoint> Joints_;
};

/// Points a hand, or anything else at the end of a chain.
class AimIK : public IKComponent {
 public:
  static void Describe(Fields<AimIK>& fields) { fields.Add("solver", &AimIK::Solver).Required(); }

  AimSolver Solver;

 private:
  IKSolver& GetIKSolver() override { return Solver; }
  int LateUpdatePriority() const override { return IKOrder::Aim; }
};

}  // namespace engine

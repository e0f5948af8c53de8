#pragma once

#include <memory>

#include "engine/physics/joint.h"
#include "engine/physics/solver/moving_body.h"

namespace engine {

/// A Joint in the solver.
class SolverJoint {
 public:
  SolverJoint(Solver& solver, Joint& source) : Solver_(solver), Source_(source) {}
  ~SolverJoint() { LetGo(); }

  const Joint& Source() const { return Source_; }
  bool WasRetied() const { return TieCount_ != Source_.TieCount_; }

  /// Names the two bodies; either is null when it is not in the solver.
  void Bind(std::shared_ptr<MovingBody> own, std::shared_ptr<MovingBody> other);
  /// After the bodies have begun theirs.
  void BeginStep();

 private:
  void LetGo();
  void WakeBoth();

  Solver& Solver_;
  Joint& Source_;
  std::shared_ptr<MovingBody> Own_;
  std::shared_ptr<MovingBody> Other_;
  std::unique_ptr<btTypedConstraint> Constraint_;
  uint32_t TieCount_ = 0;
  uint32_t BuildCounts_ = 0;
};

}  // namespace engine

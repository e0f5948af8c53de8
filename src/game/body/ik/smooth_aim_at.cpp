/*
 * Blends an aim solver towards a target and back, a step in each Update. SetTarget only stores the
 * request and restarts the timer; Update then runs Aim or Release, depending on whether there is a
 * target, and writes the resulting weight and point to the solver.
 */
#include "game/body/ik/smooth_aim_at.h"

#include <algorithm>

namespace game {
namespace {

/// Metres that the aimed point moves in a frame, whatever its length.
constexpr float GlideStep = 0.1f;
/// Metres from the hand at which an aim starts, at least.
constexpr float NearestStart = 1;

}  // namespace

SmoothAimAt::SmoothAimAt(Ref<engine::AimIK> aim_solver) : AimSolver_(aim_solver) {
  if (!AimSolver_) {
    LoggerExtension::LogWarning(Logger_, "AimSolver = null");
    return;
  }
  AimSolver_->Solver.IKPositionWeight = 0;
  AimSolver_->SetEnabled(false);
}

void SmoothAimAt::SetTarget(Ref<Object> target, Vector3 offset, float transition_time) {
  CurrentTarget_ = {target, offset, transition_time};
  AimTimer_ = 0;
  IsIdle_ = false;
}

void SmoothAimAt::Reset() {
  SetTarget(nullptr, {}, 0);
  if (!AimSolver_) return;
  engine::AimSolver& solver = AimSolver_->Solver;
  solver.Target = nullptr;
  solver.IKPosition = {};
  solver.IKPositionWeight = 0;
  AimSolver_->SetEnabled(false);
}

void SmoothAimAt::Update() {
  if (!AimSolver_ || IsIdle_) return;
  AimTimer_ += Time::Delta();
  if (CurrentTarget_.Target) {
    Aim();
  } else {
    Release();
  }
  AimSolver_->Solver.IKPositionWeight = CurrentWeight_;
  AimSolver_->Solver.IKPosition = AimPoint_;
}

void SmoothAimAt::Aim() {
  AimSolver_->SetEnabled(true);
  const engine::AimSolver& solver = AimSolver_->Solver;
  const Vector3 goal = CurrentTarget_.Target->Position() + CurrentTarget_.Offset;
  // From zero weight the point starts on the hand's own aim axis, as far off as the goal but at
  // least 1 metre: 3 for a goal 3 away, 1 for one 0.4 away.
  if (engine::Approximately(CurrentWeight_, 0) && solver.Transform) {
    const float distance = std::max(NearestStart, engine::Distance(solver.Transform->Position(), goal));
    AimPoint_ = solver.Transform->TransformPoint(solver.AimAxis * distance);
  }
  CurrentWeight_ =
      engine::Lerp(CurrentWeight_, 1, engine::Progress(AimTimer_, CurrentTarget_.TransitionTime));
  // A goal 0.25 metres off is reached in the third frame; without a transition time the point
  // jumps there.
  AimPoint_ = CurrentTarget_.TransitionTime > 0 ? engine::MoveTowards(AimPoint_, goal, GlideStep) : goal;
}

void SmoothAimAt::Release() {
  CurrentWeight_ =
      engine::Lerp(CurrentWeight_, 0, engine::Progress(AimTimer_, CurrentTarget_.TransitionTime));
  if (engine::Approximately(CurrentWeight_, 0)) {
    CurrentWeight_ = 0;
    AimSolver_->SetEnabled(false);
  }
  // Update still writes this last weight, then skips its work until the next SetTarget.
  IsIdle_ = CurrentTarget_.TransitionTime <= AimTimer_;
}

}  // namespace game

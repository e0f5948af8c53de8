/*
 * Carries a character from its present pose to a goal pose while an animator state plays. Entering
 * the state reads the goal from animator parameters and records the start, updates blend between
 * the two by the curves, and the last exit sets the goal pose exactly. The object moved is the
 * owner of the NavMeshAgent that LocomotionSimpleAgent holds; until an entry has found it, updates
 * and exits move nothing.
 */
#include "game/body/locomotion/short_locomotion_move_curve.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

Vector3 GetVector(const engine::Animator& animator, const std::array<engine::ParameterId, 3>& names) {
  return {animator.GetFloat(names[0]), animator.GetFloat(names[1]), animator.GetFloat(names[2])};
}

}  // namespace

void ShortLocomotionMoveCurve::Describe(engine::Fields<ShortLocomotionMoveCurve>& fields) {
  fields.Add("_PositionCurve", &ShortLocomotionMoveCurve::PositionCurve_);
  fields.Add("_RotationCurve", &ShortLocomotionMoveCurve::RotationCurve_);
  fields.Add("_ReachTime", &ShortLocomotionMoveCurve::ReachTime_).Note("0 means the clip's length");
  fields.Add("TurnLimit", &ShortLocomotionMoveCurve::TurnLimit_);
}

void ShortLocomotionMoveCurve::OnStateEnter(engine::Animator& animator,
                                            const engine::AnimatorStateInfo& state, int32_t) {
  // Counted before the early return, because OnStateExit takes one off whether or not the entry
  // found its agent.
  ++OpenEntries_;
  const auto* locomotion = animator.Owner().GetComponent<LocomotionSimpleAgent>();
  if (!locomotion || !locomotion->Agent()) {
    return Log::Error("{0}: a short move needs a LocomotionSimpleAgent with its NavMeshAgent",
                      animator.Name());
  }
  OwnerTransform_ = locomotion->Agent()->Owner();
  InitialPos_ = OwnerTransform_->Position();
  InitialRot_ = OwnerTransform_->Rotation();
  TargetPos_ = GetVector(animator, LocomotionNames::ShortLocoTargetPos);
  TargetRot_ = engine::Euler(GetVector(animator, LocomotionNames::ShortLocoTargetRot));

  const auto make_linear_if_missing = [&](engine::Curve& curve, std::string_view warning) {
    if (!curve.IsEmpty()) return;
    curve = engine::Curve::Linear(0, 0, 1, 1);
    Log::Warning(warning, animator.Name(), state.FullPathHash);
  };
  make_linear_if_missing(PositionCurve_, "{0} ({1}): PositionCurveが設定されてない。リニアを使う");
  make_linear_if_missing(RotationCurve_, "{0} ({1}): RotationCurveが設定されてない。リニアを使う");

  // A speed of 0 counts as 1 to keep the division below defined, and a negative one counts by its
  // size. A ReachTime_ of 1 at speed 2 gives a Duration_ of 0.5; with none set, a Length of 0.5 at
  // speed 2 stores 1 and again gives 0.5.
  const float speed = state.Speed != 0 ? std::abs(state.Speed) : 1;
  if (ReachTime_ == 0) {
    ReachTime_ = state.Length * speed;
    Log::Warning("{0} ({1}): 到達時間が未設定。クリップの長さを使う", animator.Name(), state.FullPathHash);
  }
  ElapsedTime_ = 0;
  Duration_ = ReachTime_ / speed;
}

void ShortLocomotionMoveCurve::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  if (!OwnerTransform_) return;
  ElapsedTime_ += Time::Delta();
  const float progress = engine::Progress(ElapsedTime_, Duration_);
  OwnerTransform_->SetPositionAndRotation(
      engine::Lerp(InitialPos_, TargetPos_, PositionCurve_.Evaluate(progress)),
      RotationAt(RotationCurve_.Evaluate(progress)));
}

void ShortLocomotionMoveCurve::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  // When the state fades into itself the count goes 1, 2, 1, 0. The first of the two exits must
  // not set the pose, since TargetPos_ already holds the newer goal and the character would jump
  // there.
  if (--OpenEntries_ == 0 && OwnerTransform_) OwnerTransform_->SetPositionAndRotation(TargetPos_, TargetRot_);
}

Quaternion ShortLocomotionMoveCurve::RotationAt(float t) const {
  if (TurnLimit_ == TurnDirection::Any) return engine::Lerp(InitialRot_, TargetRot_, t);
  return MathUtils::LerpAroundAxis(InitialRot_, TargetRot_, t,
                                   TurnLimit_ == TurnDirection::Left ? Axis::Down : Axis::Up);
}

}  // namespace game

/*
 * Scales six look-at weights down while an animation state plays, then gives them back. Entry
 * records the base weights and turns the blend times into shares of the state's length. Each
 * update picks a phase, which is blend-in, full override, timed blend-out or a release along an
 * outgoing transition, and passes a base and a release amount to `Write`. Once the blend is
 * paused, neither updates nor the exit write any weight.
 */
#include "game/body/behaviours/overwrite_look_at_ik_weights.h"

#include "engine/animation/animator.h"
#include "game/body/ik/ik_manager.h"
#include "game/frame/util/easing.h"

namespace game {
namespace {

using Overwrite = OverwriteLookAtIKWeights;
using Solver = IKSolverAdvancedLookAt;

// The order here must match `InitialWeights`, `Operations` and `ReadLocator`, since `Write` and
// `OnStateEnter` pair their entries by index.
constexpr std::array Weights{&Solver::HeadWeightX, &Solver::HeadWeightY, &Solver::BodyWeightX,
                             &Solver::BodyWeightY, &Solver::EyesWeightX, &Solver::EyesWeightY};
constexpr std::array InitialWeights{&Solver::InitialHeadWeightX, &Solver::InitialHeadWeightY,
                                    &Solver::InitialBodyWeightX, &Solver::InitialBodyWeightY,
                                    &Solver::InitialEyesWeightX, &Solver::InitialEyesWeightY};

}  // namespace

void Overwrite::Describe(engine::Fields<Overwrite>& fields) {
  fields.Add("_OperationHeadWeightX", &Overwrite::OperationHeadWeightX_).Note("curve: position z × 100");
  fields.Add("_OperationHeadWeightY", &Overwrite::OperationHeadWeightY_).Note("curve: scale x");
  fields.Add("_OperationBodyWeightX", &Overwrite::OperationBodyWeightX_).Note("curve: scale y");
  fields.Add("_OperationBodyWeightY", &Overwrite::OperationBodyWeightY_).Note("curve: scale z");
  fields.Add("_OperationEyesWeightX", &Overwrite::OperationEyesWeightX_).Note("curve: position x × -100");
  fields.Add("_OperationEyesWeightY", &Overwrite::OperationEyesWeightY_).Note("curve: position y × 100");
  fields.Add("_BlendStartTime", &Overwrite::BlendStartTime_);
  fields.Add("_UseCurrentWeightForBlendStart", &Overwrite::UseCurrentWeightForBlendStart_);
  fields.Add("_BlendEndTime", &Overwrite::BlendEndTime_);
  fields.Add("_DontRevertBlendOnInterrupt", &Overwrite::DontRevertBlendOnInterrupt_);
}

Overwrite::PerWeight<Overwrite::OverwriteOperation> Overwrite::Operations() const {
  return {OperationHeadWeightX_, OperationHeadWeightY_, OperationBodyWeightX_,
          OperationBodyWeightY_, OperationEyesWeightX_, OperationEyesWeightY_};
}

Overwrite::PerWeight<float> Overwrite::ReadLocator() const {
  const Vector3 position = Locator_->LocalPosition(), scale = Locator_->LocalScale();
  return {position.z * 100, scale.x, scale.y, scale.z, position.x * -100, position.y * 100};
}

void Overwrite::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t) {
  // The same behaviour can be entered again, so the last run's decision must not carry over.
  UseTransitBlending_ = UseBlend::Undecided;
  IsBlendPaused_ = false;
  auto* const ik = animator.Owner().GetComponent<IKManager>();
  LookAtIK_ = ik ? ik->LookAtIK() : nullptr;
  if (!LookAtIK_) return;
  Locator_ = ik->LookAtWeightLocator;

  const Solver& solver = LookAtIK_->Solver;
  for (size_t i = 0; i < WeightCount; ++i) {
    BlendEndValues_[i] = solver.*InitialWeights[i];
    // Blending in starts either from what the solver has now, perhaps left by another state, or
    // from its initial weights.
    BlendStartValues_[i] = UseCurrentWeightForBlendStart_ ? solver.*Weights[i] : BlendEndValues_[i];
  }
  // For a state of 2 s and a blend-out of 0.5 s, the revert takes 0.25 of the length and begins at
  // 0.75.
  RevertBlendNormalizeTime_ = engine::Progress(BlendEndTime_, state.Length);
  BlendEndNormalizeTime_ = 1 - RevertBlendNormalizeTime_;
  BlendStartNormalizeTime_ = engine::Progress(BlendStartTime_, state.Length);
}

void Overwrite::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                              int32_t layer) {
  if (!LookAtIK_) return;
  // Asked again on each update until it settles; meanwhile the timed phases below apply.
  if (UseTransitBlending_ == UseBlend::Undecided) DecideBlend(animator, state, layer);
  if (IsBlendPaused_) return;

  const float time = state.NormalizedTime;
  if (UseTransitBlending_ == UseBlend::Use) {
    const float progress = animator.GetTransitionInfo(layer).NormalizedTime;
    // The cubic ease keeps most of the override until late: halfway through the transition, the
    // release is only 0.125.
    Write(BlendEndValues_, Easing::EaseInCubic(0, 1, progress));
  } else if (!state.Loop && time >= BlendEndNormalizeTime_) {
    // With a start of 0.75 and a share of 0.25, a time of 0.875 gives a release of 0.5. Looping
    // states skip this phase.
    Write(BlendEndValues_, engine::Progress(time - BlendEndNormalizeTime_, RevertBlendNormalizeTime_));
  } else if (time <= BlendStartNormalizeTime_) {
    // The release runs from 1 down to 0, so the state begins at the start values and reaches the
    // full override at the end of the blend-in.
    Write(BlendStartValues_, 1 - engine::Progress(time, BlendStartNormalizeTime_));
  } else {
    Write(BlendEndValues_, 0);
  }
}

void Overwrite::DecideBlend(const engine::Animator& animator, const engine::AnimatorStateInfo& state,
                            int32_t layer) {
  if (state.NormalizedTime >= BlendEndNormalizeTime_) {
    // The timed blend-out is already due, so a later transition no longer changes the plan.
    UseTransitBlending_ = UseBlend::NotUse;
  } else if (animator.IsInTransition(layer) &&
             animator.GetNextStateInfo(layer).FullPathHash != state.FullPathHash) {
    // The hash test before this rules out the transition that leads into this state. The duration
    // becomes a share of the state's length to be comparable: 0.4 s of 2 s is 0.2, below 0.75, so
    // the transition drives the release.
    const float duration = engine::Progress(animator.GetTransitionInfo(layer).Duration, state.Length);
    UseTransitBlending_ = duration < BlendEndNormalizeTime_ ? UseBlend::Use : UseBlend::NotUse;
    // If set, this freezes the weights at their last written values, whichever blend was chosen.
    IsBlendPaused_ = DontRevertBlendOnInterrupt_;
  }
}

void Overwrite::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
  // A release of 1 puts back the initial weights.
  if (LookAtIK_ && !IsBlendPaused_) Write(BlendEndValues_, 1);
}

void Overwrite::Write(const PerWeight<float>& base, float release) const {
  const PerWeight<OverwriteOperation> operations = Operations();
  // Curves of 1 leave the base unscaled when there is no locator.
  const PerWeight<float> curves = Locator_ ? ReadLocator() : PerWeight<float>{1, 1, 1, 1, 1, 1};
  for (size_t i = 0; i < WeightCount; ++i) {
    if (operations[i] == OverwriteOperation::None) continue;
    const float wanted = operations[i] == OverwriteOperation::MotionCurve ? engine::Clamp01(curves[i]) : 0;
    // The curve scales the base instead of replacing it. A base of 0.8 and a curve of 0.5 give 0.4
    // at release 0, and 0.6 at release 0.5.
    LookAtIK_->Solver.*Weights[i] = release >= 1 ? base[i] : base[i] * engine::Lerp(wanted, 1, release);
  }
}

}  // namespace game

/*
 * Starts a target match on an animator when the clip begins and interrupts it when the clip ends
 * or is left early. OnCreate and OnPlay settle which animator to use, Obstacle refuses a start
 * that could not work, and IsMatchTarget_ tells OnPause whether this clip started a match.
 */
#include "game/body/clips/animator_match_target.h"

#include "engine/timeline/playable_director.h"

namespace game {

void AnimatorMatchTarget::Describe(engine::Fields<AnimatorMatchTarget>& fields) {
  fields.Add("_Animator", &AnimatorMatchTarget::Animator);
  fields.Add("_ReferenceType", &AnimatorMatchTarget::ReferenceType);
  fields.Add("_PropertyName", &AnimatorMatchTarget::PropertyName);
  fields.Add("_AnimatorLayerIndex", &AnimatorMatchTarget::AnimatorLayerIndex);
  fields.Add("_MatchLocator", &AnimatorMatchTarget::MatchLocator);
  fields.Add("_PositionWeight", &AnimatorMatchTarget::PositionWeight);
  fields.Add("_RotationWeight", &AnimatorMatchTarget::RotationWeight);
  fields.Add("_TargetBodyPart", &AnimatorMatchTarget::TargetBodyPart);
  fields.Add("_CompleteMatch", &AnimatorMatchTarget::CompleteMatch);
}

void AnimatorMatchTargetBehaviour::OnCreate() {
  if (!Animator && ReferenceType == ReferenceResolver::Type::None && !PropertyName.empty()) {
    Animator = GetDirector().GetReferenceValue<engine::Animator>(PropertyName);
  }
}

void AnimatorMatchTargetBehaviour::OnPlay() {
  // Cleared before the checks, so that a refused start does not let OnPause interrupt a match that
  // something else began.
  IsMatchTarget_ = false;
  if (!Animator) Animator = ReferenceResolver::GetAnimator(ReferenceType);
  if (const std::string_view obstacle = Obstacle(); !obstacle.empty()) {
    return Log::Warning("AnimatorMatchTargetBehaviour{0}", obstacle);
  }
  const engine::AnimatorStateInfo state = Animator->GetCurrentStateInfo(AnimatorLayerIndex);
  // Keeps the fraction of the current loop: 2.25 becomes 0.25. A clip of 0.5 seconds in a state of
  // 2 seconds then spans 0.25, and the match runs from 0.25 to 0.5.
  const float start = state.NormalizedTime - std::floor(state.NormalizedTime);
  const float span = state.Length > 0 ? static_cast<float>(ClipDuration()) / state.Length : 0;
  Animator->MatchTarget({MatchLocator->WorldPose(), TargetBodyPart, PositionWeight, RotationWeight,
                         AnimatorLayerIndex, start, start + span});
  IsMatchTarget_ = true;
}

std::string_view AnimatorMatchTargetBehaviour::Obstacle() const {
  // The null check has to come first, because the next two checks call the animator.
  if (!Animator) return "：Animator = null";
  if (Animator->IsMatchingTarget()) return "：Animatorが既にMatchingTargetをしている";
  if (Animator->IsInTransition(AnimatorLayerIndex))
    return "：Animatorが遷移しているので、MatchTargetが効かない";
  if (!MatchLocator) return "：MatchLocator = null";
  return {};
}

void AnimatorMatchTargetBehaviour::OnPause() {
  if (!IsMatchTarget_ || !Animator) return;
  // A timeline runs before the animators, so at the clip's end the match's last step is still to come.
  const bool is_over = ClipProgress() == 1;
  // At the clip's end the argument is true whatever CompleteMatch says; before that, CompleteMatch
  // decides.
  if (HasStarted() || is_over) Animator->InterruptMatchTarget(CompleteMatch || is_over);
}

}  // namespace game

/*
 * Fires a trigger on an animator when the clip starts. OnCreate works out where the animator comes
 * from: the track's binding, the clip's own reference, a value in the director's table or a
 * character. A character's animator is looked up later, in OnPlay, which also takes the trigger's
 * name from a state-machine variable if one is available.
 */
#include "game/body/clips/animator_set_trigger.h"

#include "engine/timeline/playable_director.h"

namespace game {

void AnimatorSetTrigger::Describe(engine::Fields<AnimatorSetTrigger>& fields) {
  fields.Add("_ReferenceType", &AnimatorSetTrigger::Source);
  fields.Add("_Animator", &AnimatorSetTrigger::Animator);
  fields.Add("_ResolveName", &AnimatorSetTrigger::ResolveName);
  fields.Add("_TriggerName", &AnimatorSetTrigger::TriggerName);
  fields.Add("_TriggerVariableName", &AnimatorSetTrigger::TriggerVariableName);
}

void AnimatorSetTriggerBehaviour::OnCreate() {
  // Has to run before the switch: it may store the bound animator in the director's table, which
  // GraphResolver reads.
  TakeTrackBinding();
  // Any source but None overrules both the clip's reference and the track's binding.
  if (Source != ReferenceType::None) Animator = nullptr;
  switch (Source) {
    case ReferenceType::None: break;
    case ReferenceType::Partner: Character_ = ReferenceResolver::Type::Partner; break;
    case ReferenceType::Player: Character_ = ReferenceResolver::Type::Player; break;
    case ReferenceType::GraphResolver:
      Animator = GetDirector().GetReferenceValue<engine::Animator>(ResolveName);
      break;
    default: Log::Error("不明な_ReferenceTypeです({0})", Source);
  }
  Variables_ = FsmToTimelineVariables::For(Owner(), TriggerVariableName);
}

void AnimatorSetTriggerBehaviour::TakeTrackBinding() {
  const Ref<engine::Animator> bound = Binding<engine::Animator>();
  if (!bound) return;
  if (!Animator.ReferenceName().empty()) GetDirector().SetReferenceValue(Animator.ReferenceName(), bound);
  Animator = bound;
}

void AnimatorSetTriggerBehaviour::OnPlay() {
  // Looked up at each play, so the clip follows a character whose animator has changed since the
  // last one.
  if (Character_ != ReferenceResolver::Type::None) Animator = ReferenceResolver::GetAnimator(Character_);
  if (!Animator) return Log::Warning("[AnimatorSetTrigger] Animatorが存在しません");
  if (Variables_) {
    // Text found here replaces TriggerName for later plays too; without it the present name is
    // used.
    if (const auto text = Variables_->GetText(TriggerVariableName)) {
      TriggerName = *text;
    } else {
      Log::Warning("FSM変数から{0}が見つかりません", TriggerName);
    }
  }
  Animator->SetTrigger(TriggerName);
}

}  // namespace game

/*
 * Writes parameters to an animator, or tests which state it is in. The animator comes from
 * ReferenceResolver or, when the reference type is None, from the action's own field. The writing
 * actions share that lookup in AnimatorParameterAction::Act and supply only Write; the testing
 * action looks its animator up in Prepare and uses it in Act.
 */
#include "game/scripting/actions/animator_actions.h"

namespace game {

void AnimatorParameterAction::Describe(engine::Fields<AnimatorParameterAction>& fields) {
  fields.Add("ReferenceType", &AnimatorParameterAction::ReferenceType_);
  fields.Add("Animator", &AnimatorParameterAction::Animator_).Note("when ReferenceType is None");
}

void AnimatorParameterAction::Act() {
  // Resolved anew on each run, overwriting the field, so the action follows whatever the resolver
  // returns at that moment. With None, the field keeps the animator that was set for it.
  if (ReferenceType_ != ReferenceResolver::Type::None)
    Animator_ = ReferenceResolver::GetAnimator(ReferenceType_);
  if (Animator_) Write(*Animator_);
}

void AdvancedSetAnimatorBool::Describe(engine::Fields<AdvancedSetAnimatorBool>& fields) {
  fields.Inherit<AnimatorParameterAction>();
  fields.Add("ParamName", &AdvancedSetAnimatorBool::ParamName_);
  fields.Add("ParamBool", &AdvancedSetAnimatorBool::ParamBool_);
}

void AdvancedSetAnimatorTrigger::Describe(engine::Fields<AdvancedSetAnimatorTrigger>& fields) {
  fields.Inherit<AnimatorParameterAction>();
  fields.Add("Trigger", &AdvancedSetAnimatorTrigger::Trigger_);
}

void AdvancedGetAnimatorCurrentStateInfoIsName::Describe(
    engine::Fields<AdvancedGetAnimatorCurrentStateInfoIsName>& fields) {
  using Self = AdvancedGetAnimatorCurrentStateInfoIsName;
  fields.Add("ReferenceType", &Self::ReferenceType_);
  fields.Add("TargetAnimatorObject", &Self::TargetAnimatorObject_).Note("when ReferenceType is None");
  fields.Add("LayerIndex", &Self::LayerIndex_);
  fields.Add("CheckName", &Self::CheckName_);
  fields.Add("IsMatching", &Self::IsMatching_);
  fields.Add("NameMatchEvent", &Self::NameMatchEvent_);
  fields.Add("NameDoNotMatchEvent", &Self::NameDoNotMatchEvent_);
  fields.Add("everyFrame", &Self::EveryFrame_);
}

// Picks the warning that fits the way the animator was looked up, and logs it only if the lookup
// failed. The result tells the caller whether there is an animator to test.
bool AdvancedGetAnimatorCurrentStateInfoIsName::Prepare() {
  std::string_view complaint;
  if (ReferenceType_ != ReferenceResolver::Type::None) {
    Animator_ = ReferenceResolver::GetAnimator(ReferenceType_);
    complaint = "ReferenceResolverで指定した対象はAnimatorを持っていません (SceneObject={0} State={1})";
  } else {
    Animator_ = TargetAnimatorObject_.Find<engine::Animator>();
    // Tells an object without an animator apart from a target that is not set at all.
    complaint =
        TargetAnimatorObject_.Value()
            ? "TargetAnimatorObjectで指定した対象はAnimatorを持っていません (SceneObject={0} State={1})"
            : "TargetAnimatorObjectが不正です (SceneObject={0} State={1})";
  }
  if (!Animator_) Log::Warning(complaint, OwnerName(), StateName());
  return static_cast<bool>(Animator_);
}

void AdvancedGetAnimatorCurrentStateInfoIsName::Act() {
  // Act may run again long after Prepare, so the animator is checked once more. If it is gone, the
  // action ends with neither a result nor an event.
  if (!Animator_) return Finish();
  const bool matches = Animator_->GetCurrentStateInfo(LayerIndex_.Value()).IsName(CheckName_.Value());
  // Stored before the event is sent, so whatever reacts to the event reads the new result.
  IsMatching_.Set(matches);
  Send(matches ? NameMatchEvent_ : NameDoNotMatchEvent_);
}

}  // namespace game

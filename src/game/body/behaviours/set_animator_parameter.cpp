/*
 * Writes one configured value to an animator parameter when its state is entered, when it is left,
 * or once the state's normalized time reaches NormalizedTime_. The callbacks decide when to write,
 * and SetValue picks the setter from the type that the animator reports. IsParamSet_, cleared on
 * each entry, ends the timed wait after a successful write.
 */
#include "game/body/behaviours/set_animator_parameter.h"

#include "engine/animation/animator.h"

namespace game {

using engine::Animator;
using engine::AnimatorStateInfo;

void SetAnimatorParameter::Describe(engine::Fields<SetAnimatorParameter>& fields) {
  fields.Add("_ActionTiming", &SetAnimatorParameter::ActionTiming_);
  fields.Add("_NormalizedTime", &SetAnimatorParameter::NormalizedTime_);
  fields.Add("_ParameterName", &SetAnimatorParameter::ParameterName_);
  fields.Add("_BoolValue", &SetAnimatorParameter::BoolValue_);
  fields.Add("_IntValue", &SetAnimatorParameter::IntValue_);
  fields.Add("_FloatValue", &SetAnimatorParameter::FloatValue_);
}

void SetAnimatorParameter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int32_t) {
  IsParamSet_ = false;
  if (ActionTiming_ == ActionTiming::OnStateEnter) SetValue(animator);
}

// With NormalizedTime_ at 0.5, updates at 0.3, 0.6 and 0.9 write at 0.6 only.
void SetAnimatorParameter::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int32_t) {
  if (IsWaitingForTime() && NormalizedTime_ <= state.NormalizedTime) SetValue(animator);
}

void SetAnimatorParameter::OnStateExit(Animator& animator, const AnimatorStateInfo&, int32_t) {
  if (ActionTiming_ == ActionTiming::OnStateExit || IsWaitingForTime()) SetValue(animator);
}

void SetAnimatorParameter::SetValue(Animator& animator) {
  const engine::ParameterId parameter(ParameterName_);
  const std::optional<engine::ParameterType> type = animator.TypeOfParameter(parameter);
  // An unknown parameter leaves IsParamSet_ false, so the timed mode tries again at later updates
  // and on exit.
  if (!type) return;
  switch (*type) {
    case engine::ParameterType::Float: animator.SetFloat(parameter, FloatValue_); break;
    case engine::ParameterType::Int: animator.SetInteger(parameter, IntValue_); break;
    case engine::ParameterType::Bool:
    case engine::ParameterType::Trigger: animator.SetBool(parameter, BoolValue_); break;
  }
  IsParamSet_ = true;
}

}  // namespace game

/*
 * Runs one command against the animator. Step does nothing until the awaited state is current,
 * then executes the actions as they fall due, and sends the transition parameters once no action
 * is left. With all four lists empty the command is finished.
 */
#include "game/shogi/acting/command.h"

namespace game::DobutsuShogi {

bool Command::IsFinished() const {
  return Actions_.empty() && TransitionTriggerParams_.empty() && TransitionBoolParams_.empty() &&
         TransitionFloatParams_.empty();
}

Command& Command::AddTransitionTriggerParam(engine::ParameterId id) {
  TransitionTriggerParams_.push_back(id);
  return *this;
}

Command& Command::AddTransitionBoolParam(engine::ParameterId id, bool value) {
  TransitionBoolParams_.emplace_back(id, value);
  return *this;
}

Command& Command::AddTransitionFloatParam(engine::ParameterId id, float value) {
  TransitionFloatParams_.emplace_back(id, value);
  return *this;
}

void Command::Step(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  if (StateHash_ != HashAnyState && StateHash_ != state.ShortNameHash) return;
  // Normalized time 0.4 in a 2 second state gives 0.8, so an action set for 0.76 is due.
  const float elapsed = state.NormalizedTime * state.Length;
  // Going backwards keeps the remaining indices valid after an erase.
  for (auto i = std::ssize(Actions_); i-- > 0;) {
    const auto& [time, action] = Actions_[i];
    if (time <= elapsed && action->Execute()) Actions_.erase(Actions_.begin() + i);
  }
  if (!Actions_.empty()) return;

  // Emptying the lists sends each parameter once and lets IsFinished turn true.
  for (const auto id : std::exchange(TransitionTriggerParams_, {})) animator.SetTrigger(id);
  for (const auto& [id, value] : std::exchange(TransitionBoolParams_, {})) animator.SetBool(id, value);
  for (const auto& [id, value] : std::exchange(TransitionFloatParams_, {})) animator.SetFloat(id, value);
}

}  // namespace game::DobutsuShogi

/*
 * Starts from the definitions' default values and tests transitions against the current ones. A
 * caller checks Meets first and calls TakeTriggers once it has settled on a transition, so testing
 * alone uses nothing up.
 */
#include "engine/animation/playback/parameter_values.h"

#include <algorithm>

namespace engine {

ParameterValues::ParameterValues(std::span<const ParameterDefinition> definitions)
    : Definitions_(definitions) {
  for (const ParameterDefinition& definition : definitions) Values_.push_back(definition.Value);
}

std::optional<size_t> ParameterValues::Find(ParameterId id) const {
  const auto found = std::ranges::find(Definitions_, id.Hash, &ParameterDefinition::Hash);
  if (found == Definitions_.end()) return std::nullopt;
  return found - Definitions_.begin();
}

bool ParameterValues::Meets(const Condition& condition) const {
  using enum Condition::Test;
  // A value that is not a number fails every test but NotEqual.
  const double value = Values_[condition.Parameter];
  switch (condition.Comparison) {
    case Equal: return value == condition.Value;
    case NotEqual: return value != condition.Value;
    case Less: return value < condition.Value;
    case AtMost: return value <= condition.Value;
    case Greater: return value > condition.Value;
    case AtLeast: return value >= condition.Value;
  }
  return false;
}

bool ParameterValues::Meets(const Transition& transition) const {
  // With no conditions this is true, which leaves the transition to its exit time, if it has one.
  return std::ranges::all_of(transition.Conditions,
                             [this](const Condition& condition) { return Meets(condition); });
}

bool ParameterValues::UsesTrigger(const Transition& transition) const {
  return std::ranges::any_of(transition.Conditions, [this](const Condition& condition) {
    // The trigger must be set: a condition may also hold because a trigger is 0.
    return TypeOf(condition.Parameter) == ParameterType::Trigger && Values_[condition.Parameter] != 0;
  });
}

// Clears the triggers named in the conditions, so one setting does not fire again in a later step.
void ParameterValues::TakeTriggers(const Transition& transition) {
  for (const Condition& condition : transition.Conditions) {
    if (TypeOf(condition.Parameter) == ParameterType::Trigger) Values_[condition.Parameter] = 0;
  }
}

}  // namespace engine

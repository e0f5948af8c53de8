/*
 * Holds a machine's states by name and tells where an event leads from one of them. Reading finds
 * or adds the state for each key of the map, then reads the entry into it. Names come from those
 * keys and not from a described field, so reading and copying both set them separately.
 */
#include "engine/fsm/fsm_state.h"

#include <algorithm>

namespace engine {

void FsmStateName::Read(const Node& node, Reader& reader) {
  reader.Read(Name, node);
  Where = node.Where();
}

void FsmState::Describe(Fields<FsmState>& fields) {
  fields.Add("do", &FsmState::Actions);
  fields.Add("on", &FsmState::Transitions).Note("by event");
  fields.Add("next", &FsmState::Next).Note("once every action has finished");
}

const FsmStateName* FsmState::TargetOf(std::string_view event) const {
  // `next` comes before an `on` entry for the same event.
  if (event == FinishedEventName && !Next.Name.empty()) return &Next;
  const auto found = Transitions.find(event);
  return found == Transitions.end() ? nullptr : &found->second;
}

FsmStates& FsmStates::operator=(const FsmStates& other) {
  if (this == &other) return *this;
  // This copies the described fields only, and Name is not among them.
  ValueTypeOf<std::vector<FsmState>>().Copy(&All_, &other.All_);
  for (size_t i = 0; i < All_.size(); ++i) All_[i].Name = other.All_[i].Name;
  return *this;
}

FsmState* FsmStates::Find(std::string_view name) {
  const auto found = std::ranges::find(All_, name, &FsmState::Name);
  return found == All_.end() ? nullptr : &*found;
}

void FsmStates::Read(const Node& node, Reader& reader) {
  if (!detail::Expect(node, Node::Kind::Map)) return;
  for (const Node& entry : node.Items) {
    FsmState* state = Find(entry.Key);
    // Growing the vector can move the states, so a pointer from Find holds only until another
    // state is added.
    if (!state) state = &All_.emplace_back(entry.Key);
    reader.Read(*state, entry);
    // The machine dereferences its actions without a check, so no null may stay in the list.
    std::erase(state->Actions, nullptr);  // those that could not be read
  }
}

void FsmStates::Visit(const ValueType::Visitor& visitor) {
  visitor(ValueTypeOf<std::vector<FsmState>>(), &All_);
}

}  // namespace engine

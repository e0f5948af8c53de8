/*
 * Applies a placement's settings to the state machines of its prop when it starts. Each event
 * switches its machine's object on or off, then goes through the machine's variables once for each
 * kind of value and copies in the entry of the same name.
 */
#include "game/stage/gimmick_root.h"

namespace game {

using EventVariable = GimmickEvent::EventVariable;

void GimmickRoot::Describe(engine::Fields<GimmickRoot>& fields) {
  fields.Add("EventList", &GimmickRoot::EventList);
  fields.Add("AvailableEventList", &GimmickRoot::AvailableEventList).Note("for an editor");
  fields.Add("_ModelTemplate", &GimmickRoot::ModelTemplate_).Note("for an editor");
}

void GimmickRoot::OnStart() {
  for (const GimmickEvent& event : EventList) Place(event);
}

void GimmickRoot::Place(const GimmickEvent& event) const {
  if (!event.FSM)
    return Log::Warning("GimmickRootのイベントにFSMが設定されていません(SceneObject={0})", Name());
  event.FSM->Owner().SetActive(event.ActivateOnStart);
  Write(event, &EventVariable::Object);
  Write(event, &EventVariable::Trigger);
  Write(event, &EventVariable::Number);
  Write(event, &EventVariable::Decimal);
  Write(event, &EventVariable::Resource);
}

/// Writes every variable that holds a Value.
template <class Value>
void GimmickRoot::Write(const GimmickEvent& event, Value EventVariable::* value) const {
  for (engine::FsmVariable& variable : event.FSM->Variables()) {
    // The variable's own kind selects the value: an int takes Number even when its entry's Type
    // says Decimal.
    Value* const held = variable.As<Value>();
    if (!held) continue;
    // An entry overwrites the variable even when its value was left blank, so an untouched Number
    // writes 0. Only a variable without an entry keeps what it had.
    if (const EventVariable* const entry = event.FindEventVariable(variable.Name)) {
      *held = entry->*value;
    } else {
      Log::Info("{0}のGimmickRootに{1}が設定されていません。", Name(), variable.Name);
    }
  }
}

}  // namespace game

/*
 * Looks up a placement's entries by variable name and keeps that list in step with its state
 * machine. Adding and removing compare the entries with the machine's variables, and sorting puts
 * them in a fixed order for display. Names are matched exactly, capitals included; only the
 * sorting ignores them at first.
 */
#include "game/stage/gimmick_event.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string Lowered(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, so each letter goes through unsigned char.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

void GimmickEvent::EventVariable::Describe(engine::Fields<EventVariable>& fields) {
  fields.Add("VariableName", &EventVariable::VariableName).Required();
  fields.Add("Type", &EventVariable::Type);
  fields.Add("Trigger", &EventVariable::Trigger).Note("for a string");
  fields.Add("Object", &EventVariable::Object);
  fields.Add("Number", &EventVariable::Number).Note("for an int");
  fields.Add("Decimal", &EventVariable::Decimal).Note("for a float");
  fields.Add("Resource", &EventVariable::Resource).Note("for an asset");
}

void GimmickEvent::Describe(engine::Fields<GimmickEvent>& fields) {
  fields.Add("ActivateOnStart", &GimmickEvent::ActivateOnStart);
  fields.Add("FSM", &GimmickEvent::FSM);
  fields.Add("UseEventVariables", &GimmickEvent::UseEventVariables);
}

const GimmickEvent::EventVariable* GimmickEvent::FindEventVariable(std::string_view name) const {
  const auto found = std::ranges::find(UseEventVariables, name, &EventVariable::VariableName);
  return found == UseEventVariables.end() ? nullptr : &*found;
}

bool GimmickEvent::AddUseEventVariable() {
  if (!FSM) return false;
  const auto add_all = [this](engine::FsmType kind, EventVariableType type) {
    for (const engine::FsmVariable& variable : FSM->Variables()) {
      if (variable.Type() != kind) continue;
      if (variable.Name.empty()) {
        Log::Warning("LevelFsm={0}, 名前が空の変数が存在しています。", FSM->Name());
      } else if (!FindEventVariable(variable.Name)) {
        UseEventVariables.push_back({.VariableName = variable.Name, .Type = type});
      }
    }
  };
  add_all(engine::FsmType::Int, EventVariableType::Number);
  add_all(engine::FsmType::Float, EventVariableType::Decimal);
  add_all(engine::FsmType::Object, EventVariableType::SceneObject);
  add_all(engine::FsmType::String, EventVariableType::Trigger);
  add_all(engine::FsmType::Asset, EventVariableType::Resource);
  return true;
}

void GimmickEvent::RemoveNotExistsVariables() {
  // Entries with an empty name go too. Without a machine no name is found, so the whole list is
  // emptied.
  std::erase_if(UseEventVariables,
                [this](const EventVariable& entry) { return !ContainsInEventVariables(entry.VariableName); });
}

bool GimmickEvent::ContainsInEventVariables(std::string_view name) const {
  return !name.empty() && FSM && FSM->Variables().Find(name);
}

void GimmickEvent::SortVariableList() {
  // The sort is stable, so entries with the same name and type keep their order, and
  // FindEventVariable still finds the same one of them first.
  std::ranges::stable_sort(UseEventVariables,
                           [](const auto& a, const auto& b) { return ComparisonVariable(a, b) < 0; });
}

int GimmickEvent::ComparisonVariable(const EventVariable& a, const EventVariable& b) {
  // Types follow the order of the enum, not the order in which AddUseEventVariable adds them: a
  // Trigger comes before a Decimal.
  if (a.Type != b.Type) return a.Type < b.Type ? -1 : 1;
  const int by_letters = Lowered(a.VariableName).compare(Lowered(b.VariableName));
  // The operands are swapped to reverse the byte order, in which capitals come first. For "Door"
  // and "door" the result is positive, so "door" leads.
  return by_letters != 0 ? by_letters : b.VariableName.compare(a.VariableName);  // small letters first
}

}  // namespace game

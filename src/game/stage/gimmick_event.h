#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/level_fsm.h"
#include "game/frame/prelude.h"

namespace game {

/// One state machine of a gimmick, with the values that a placement gives its variables.
struct GimmickEvent {
  enum class EventVariableType { Number, SceneObject, Trigger, Decimal, Resource };

  /// The variable's own kind decides which of the values is used; `Type` only sorts.
  struct EventVariable {
    static void Describe(engine::Fields<EventVariable>& fields);

    std::string VariableName;
    EventVariableType Type = EventVariableType::Number;
    std::string Trigger;
    Ref<engine::Object> Object;
    int32_t Number = 0;
    float Decimal = 0;
    std::shared_ptr<engine::Asset> Resource;
  };

  static void Describe(engine::Fields<GimmickEvent>& fields);

  /// The first entry of that name; null when there is none.
  const EventVariable* FindEventVariable(std::string_view name) const;

  // For an editor, to keep the entries in step with the machine.

  /// Adds an empty entry for each variable that has none. False without a machine.
  bool AddUseEventVariable();
  void RemoveNotExistsVariables();
  /// Whether the machine has a variable of that name.
  bool ContainsInEventVariables(std::string_view name) const;
  void SortVariableList();
  /// By type, then by name as in a dictionary. Negative when `a` comes first.
  static int ComparisonVariable(const EventVariable& a, const EventVariable& b);

  bool ActivateOnStart = true;
  Ref<engine::LevelFsm> FSM;
  std::vector<EventVariable> UseEventVariables;
};

}  // namespace game

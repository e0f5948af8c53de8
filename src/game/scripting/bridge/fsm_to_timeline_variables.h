#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/fsm_action.h"
#include "game/frame/prelude.h"

namespace game {

using FsmVariableHolders = std::vector<std::shared_ptr<engine::FsmVariableHolder>>;

/// Snapshots of state-machine variables, kept on a timeline player's object for its clips to read.
class FsmToTimelineVariables : public engine::Component {
 public:
  static void Describe(engine::Fields<FsmToTimelineVariables>& fields);

  /// For a clip's create step: the table on the player's object, or none if the clip names no variable.
  static Ref<FsmToTimelineVariables> For(const Object& director_object, std::string_view variable_name);
  /// Fills the object's table from an action, and adds the table, with a warning, if it is missing.
  static void HandOver(const engine::FsmAction& action, Object& director_object,
                       const FsmVariableHolders& holders);

  /// Takes the holder's snapshot and keeps the holder under the variable's name, in place of any earlier one.
  void AddVariable(std::shared_ptr<engine::FsmVariableHolder> holder);
  void AddVariable(engine::FsmVariable snapshot);
  void RemoveVariable(std::string_view name);
  /// Null, with a line in the log, when there is none. Good until the table next changes.
  const engine::FsmVariable* GetVariable(std::string_view name) const;
  /// As GetVariable; a variable of another type than string reads as "".
  std::optional<std::string> GetText(std::string_view name) const;
  /// Who filled the table last, for the message of a miss.
  void SetSourceFsmInfo(std::string object_name, std::string state_name);

 private:
  FsmVariableHolders VariableDictionary_;  // in the order of adding
  std::string SourceFsmGOName_;
  std::string SourceFsmStateName_;
  bool IsDebug_ = false;
};

}  // namespace game

/*
 * Holds the settings for presetting a state machine variable: the base names the machine and the
 * variable, and each derived type adds a value of its own kind. Nothing here reads these fields at
 * run time, since the component destroys itself in OnStart, which the derived types inherit.
 */
#pragma once

#include <string>

#include "engine/fsm/level_fsm.h"
#include "game/frame/prelude.h"

namespace game {

/// Names a variable to preset while a level is being developed. In the game it only removes itself.
class DebugSetFSMVariable : public engine::Component {
 public:
  static void Describe(engine::Fields<DebugSetFSMVariable>& fields) {
    fields.Add("_FSM", &DebugSetFSMVariable::FSM_);
    fields.Add("_FSMVariableName", &DebugSetFSMVariable::FSMVariableName_);
  }

 private:
  void OnStart() override { Destroy(); }

  Ref<engine::LevelFsm> FSM_;
  std::string FSMVariableName_;
};

class DebugSetFSMBoolVariable : public DebugSetFSMVariable {
 public:
  static void Describe(engine::Fields<DebugSetFSMBoolVariable>& fields) {
    // Lists the machine and the variable name ahead of the value; without it this type would
    // describe only its value.
    fields.Inherit<DebugSetFSMVariable>();
    fields.Add("_BoolValue", &DebugSetFSMBoolVariable::BoolValue_);
  }

 private:
  bool BoolValue_ = true;
};

class DebugSetFSMIntVariable : public DebugSetFSMVariable {
 public:
  static void Describe(engine::Fields<DebugSetFSMIntVariable>& fields) {
    fields.Inherit<DebugSetFSMVariable>();
    fields.Add("_IntValue", &DebugSetFSMIntVariable::IntValue_);
  }

 private:
  int32_t IntValue_ = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/fields.h"

namespace engine {

/// A machine in a file of its own. It stays text: each LevelFsm that names it reads its own actions from it,
/// with paths that start at its own object.
struct StateMachine : Asset {
  struct Text {
    Node Written;

    void Read(const Node& node, Reader&) { Written = node; }
    static std::string Spelling() { return "as in LevelFsm"; }
  };

  static void Describe(Fields<StateMachine>& fields) {
    fields.Add("variables", &StateMachine::Variables);
    fields.Add("states", &StateMachine::States).Required();
    fields.Add("start", &StateMachine::Start);
    fields.Add("on", &StateMachine::Transitions);
  }

  Text Variables, States, Start, Transitions;
};

}  // namespace engine

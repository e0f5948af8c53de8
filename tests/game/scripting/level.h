#pragma once

#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"
#include "support/stand_in_character.h"
#include "support/test_game.h"

namespace test {

/// The object "Logic", with these children and a machine that runs these actions in its state "Do". That
/// leads to "Finished"; events may name the states "Yes" and "No"; the event "AGAIN" goes back to "Do".
inline std::string LogicYaml(std::string_view actions, std::string_view children,
                             std::string_view variables = "") {
  return engine::Format(R"(
- name: Logic
  components:
    - LevelFsm:
        variables: {{{2}}}
        states: {{Do: {{do: [{0}], next: Finished}}, Finished: {{}}, Yes: {{}}, No: {{}}}}
        on: {{AGAIN: Do}}
  children: [{1}])",
                        actions, children, variables);
}

/// A game that has loaded LogicYaml, and has not taken a step yet.
struct Level : TestGame {
  explicit Level(std::string_view actions, std::string_view children = "", std::string_view variables = "") {
    Register<StandInCharacter>().Load(LogicYaml(actions, children, variables));
  }

  engine::LevelFsm& Fsm() const { return *Find<engine::LevelFsm>("Logic"); }
  std::string_view State() const { return Fsm().ActiveStateName(); }
  std::string_view StateAfter(Duration duration) {
    Run(duration);
    return State();
  }
  template <class T>
  T& Variable(std::string_view name) const {
    return std::get<T>(Fsm().Variables().Find(name)->Value);
  }
  engine::PlayableDirector& Director(std::string_view path = "Cut") const {
    return *Find<engine::PlayableDirector>(path);
  }
};

/// The child "Cut" for LogicYaml, with a player of these keys.
inline std::string Cut(std::string_view keys, std::string_view children = "") {
  return engine::Format("{{name: Cut, components: [PlayableDirector: {{{0}}}], children: [{1}]}}", keys,
                        children);
}

}  // namespace test

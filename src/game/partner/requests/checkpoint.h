// The state that a level's machine goes back to when the partner could not do what it asked.
#pragma once

#include <string_view>

#include "engine/fsm/fsm_action.h"

namespace game {

/// A string variable of the machine: a state's name, or empty.
inline constexpr std::string_view CheckPointVarName = "RPACheckPoint";

/// Switches to the checkpoint, or else to the start state. A machine goes back only once in a frame, or a
/// request that is refused on entry would go round for ever: whoever is turned down asks again in the next.
void CheckpointRollback(engine::LevelFsm& fsm);

/// Makes its state the checkpoint.
class RPABeginAction : public engine::InstantAction {
  void Act() override;
};

/// Clears the checkpoint.
class RPAEndAction : public engine::InstantAction {
  void Act() override;
};

}  // namespace game

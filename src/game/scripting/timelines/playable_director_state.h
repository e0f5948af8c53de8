#pragma once

#include <cstdint>

#include "game/frame/prelude.h"

namespace game {

/// What level logic last did to the timeline player beside it, so that a clip can tell a pause from an end.
/// Nothing resets it when the player stops by itself.
class PlayableDirectorState : public engine::Component {
 public:
  enum class State : int32_t { InitialStop, Playing, Stop, Pause };

  State CurrentState() const { return CurrentState_; }
  void SetState(State state) { CurrentState_ = state; }

 private:
  State CurrentState_ = State::InitialStop;
};

}  // namespace game

// These act on the current room's ambience. A room that began without one has none to play on.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/sound/surround_env_sound.h"

namespace game {

/// Replaces the room's ambience.
class PlayRoomEnvSound : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PlayRoomEnvSound>& fields);

 private:
  void Act() override;

  SurroundEnvSound::Param EnvSoundParam_;
  engine::FsmFloat Volume_ = 1;
  engine::FsmFloat FadeInTime_ = 0;
};

/// Fades the room's ambience out.
class StopRoomEnvSound : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<StopRoomEnvSound>& fields);

 private:
  void Act() override;

  engine::FsmFloat FadeOutTime_ = 0;
};

}  // namespace game

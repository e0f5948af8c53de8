/*
 * Passes sound settings from a state machine to the ambience of whichever room is current when the
 * action runs. The ambience is looked up anew on each run, and where there is none the request is
 * dropped, not kept for later.
 */
#include "game/flow/actions/room_env_sound_actions.h"

#include "game/flow/areas/room.h"

namespace game {

void PlayRoomEnvSound::Describe(engine::Fields<PlayRoomEnvSound>& fields) {
  fields.Add("EnvSoundParam", &PlayRoomEnvSound::EnvSoundParam_);
  fields.Add("Volume", &PlayRoomEnvSound::Volume_);
  fields.Add("FadeInTime", &PlayRoomEnvSound::FadeInTime_);
}

void PlayRoomEnvSound::Act() {
  if (const auto ambience = Room::CurrentAmbience())
    ambience->Play(EnvSoundParam_, Volume_.Value(), FadeInTime_.Value());
}

void StopRoomEnvSound::Describe(engine::Fields<StopRoomEnvSound>& fields) {
  fields.Add("FadeOutTime", &StopRoomEnvSound::FadeOutTime_);
}

void StopRoomEnvSound::Act() {
  if (const auto ambience = Room::CurrentAmbience()) ambience->Stop(FadeOutTime_.Value());
}

}  // namespace game

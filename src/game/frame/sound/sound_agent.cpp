/*
 * Starts a sound at its object's place, keeps the handle, and moves the sound along in each late
 * update. Handle and function type are cleared together, on a stop or when an update finds the
 * sound over, so the type does not outlast the sound by long.
 */
#include "game/frame/sound/sound_agent.h"

namespace game {

bool SoundAgent::Play3D(std::string_view id, float volume, bool is_loop, float fade_in_time,
                        const SoundManager::CallbackOnPlaying& callback_on_playing) {
  Stop(0);
  if (!SoundManager::IsExists()) return false;
  SoundManager& sounds = *SoundManager::Instance();
  Handle_ = sounds.Play3D(id, Owner().Position(), Owner().Rotation(), volume < 0 ? DefaultVolume : volume,
                          is_loop, fade_in_time, callback_on_playing);
  SoundFunctionType_ = sounds.GetSoundFunctionType(Handle_);
  return static_cast<bool>(Handle_);
}

bool SoundAgent::Play3D(std::string_view id, const SoundManager::CallbackOnPlaying& callback_on_playing,
                        float volume) {
  return Play3D(id, volume, DefaultIsLoop, DefaultFadeInTime, callback_on_playing);
}

void SoundAgent::Stop(float fade_time) {
  if (IsPlaying()) SoundManager::Instance()->Stop(Handle_, fade_time);
  // Happens during a fade too: the fading sound stays where it is and no longer follows the
  // object.
  Forget();
}

bool SoundAgent::IsPlaying() const {
  return Handle_ && SoundManager::IsExists() && SoundManager::Instance()->IsPlaying(Handle_);
}

void SoundAgent::OnUpdate() {
  // A handle names a channel, so keeping it after the end could move or stop a later sound of
  // someone else.
  if (!IsPlaying()) Forget();
}

void SoundAgent::OnLateUpdate() {
  if (IsPlaying()) SoundManager::Instance()->SetTransform(Handle_, Owner());
}

void SoundAgent::Forget() {
  Handle_ = nullptr;
  SoundFunctionType_ = Const::SoundFunctionType::None;
}

}  // namespace game

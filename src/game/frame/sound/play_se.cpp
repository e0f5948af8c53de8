/*
 * Passes sounds on to the sound service in two ways. PlaySE keeps the handle of its latest sound
 * for a later Stop, and reduces a list of ids to one before playing it as usual. PlaySEEvent keeps
 * no handle, and plays only while the service exists and the game is not paused.
 */
#include "game/frame/sound/play_se.h"

#include "game/frame/framework.h"

namespace game {

void PlaySE::Play(std::string_view id, const Object* locator, float volume, bool loop, float fade_in_time) {
  if (!SoundManager::IsExists()) return;
  SoundManager& sounds = *SoundManager::Instance();
  // The locator's pose is read once, at the start; nothing here moves the sound afterwards. The
  // new handle replaces the old one, so an earlier sound can no longer be stopped through this
  // object.
  Handle_ = locator ? sounds.Play3D(id, locator->Position(), locator->Rotation(), volume, loop, fade_in_time)
                    : sounds.Play2D(id, volume, loop, fade_in_time);
}

void PlaySE::Play(std::span<const std::string> random_id_list, const Object* locator, float volume, bool loop,
                  float fade_in_time) {
  if (random_id_list.empty()) return Log::Warning("PlaySE：IDリストが空です");
  const int32_t index = engine::Random::Range(0, static_cast<int32_t>(random_id_list.size()));
  Play(random_id_list[static_cast<size_t>(index)], locator, volume, loop, fade_in_time);
}

void PlaySE::Stop(float fade_out_time) const {
  if (SoundManager::IsExists())
    SoundManager::Instance()->Stop(Handle_, fade_out_time < 0 ? FadeOutTime : fade_out_time);
}

void PlaySEEvent::Play2DSE(std::string_view se_id) {
  if (CanPlay()) SoundManager::Instance()->Play2D(se_id);
}

void PlaySEEvent::Play3DSE(std::string_view se_id, Vector3 position, Quaternion rotation) {
  if (CanPlay()) SoundManager::Instance()->Play3D(se_id, position, rotation);
}

bool PlaySEEvent::CanPlay() {
  const bool is_paused = Framework::IsExists() && Framework::Instance()->IsPause();
  // Without a framework the game counts as not paused.
  return SoundManager::IsExists() && (PlayOnPause || !is_paused);
}

}  // namespace game

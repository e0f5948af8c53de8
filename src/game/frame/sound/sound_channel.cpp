/*
 * Drives one audio source as a voice with volume, pause and fade-out. A stop with a positive time
 * only records the fade; repeated calls of UpdateFadeOut then lower the volume and finally reset
 * the channel.
 */
#include "game/frame/sound/sound_channel.h"

namespace game {

SoundChannel::SoundChannel(engine::AudioSource& source, SoundHandle handle)
    : Source(source), Handle(handle), Spatializer(source.Owner().AddComponent<engine::AudioSpatializer>()) {
  Spatializer->UseInverseSquare = true;
  Spatializer->Near = 8;
  Spatializer->Far = 500;
  Spatializer->Gain = 5;
}

void SoundChannel::SetVolume(float volume) {
  MainVolume = volume;
  if (Source) Source->SetVolume(volume);
}

void SoundChannel::SetSpatialization(bool use_spatializer, float blend) {
  if (!Source) return;
  Source->SetSpatialize(use_spatializer);
  Source->SetSpatialBlend(blend);
  if (Spatializer) Spatializer->EnableSpatialization = use_spatializer;
}

void SoundChannel::SetPause(bool is_pause) {
  // Worked out before the source is paused, while it still reports playing. An idle channel gets
  // no mark, which would keep it busy with nothing to play.
  IsPaused = is_pause && IsBusy();
  if (!Source) return;
  if (is_pause) {
    Source->Pause();
  } else {
    Source->Resume();
  }
}

void SoundChannel::Stop(float fade_time) {
  FadeIn.Stop();
  if (!Source) return;
  if (fade_time <= 0) return Source->Stop();
  // Starts from the source's present volume, which may differ from MainVolume, so the fade begins
  // without a jump.
  BeginVolume = Source->Volume();
  ElapsedTime = 0;
  FadeOutTime = fade_time;
  IsFadeOut = true;
}

void SoundChannel::Reset() {
  Stop(0);
  IsPaused = false;
  IsFadeOut = false;
}

void SoundChannel::UpdateFadeOut() {
  if (!IsFadeOut) return;
  ElapsedTime += Time::Delta();
  if (ElapsedTime >= FadeOutTime || !IsSourcePlaying()) return Reset();
  // Linear: from 0.8 over 2 seconds, the volume after 0.5 seconds is 0.8 - 0.8 * 0.25 = 0.6.
  Source->SetVolume(BeginVolume - BeginVolume * (ElapsedTime / FadeOutTime));
}

}  // namespace game

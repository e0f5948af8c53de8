#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "game/frame/prelude.h"
#include "game/frame/sound/sound_resource_so.h"

namespace game {

/// Names a channel, not a sound: it reaches whatever that channel plays now. Null when nothing was started.
struct SoundHandle {
  SoundHandle() = default;
  SoundHandle(std::nullptr_t) {}
  explicit SoundHandle(int32_t index) : Index(index) {}

  explicit operator bool() const { return Index >= 0; }
  bool operator==(const SoundHandle&) const = default;

  int32_t Index = -1;
};

/// One pooled voice of the sound service. Every operation skips a source that is gone.
struct SoundChannel {
  /// Gives the source's object its spatializer.
  SoundChannel(engine::AudioSource& source, SoundHandle handle);

  bool IsSourcePlaying() const { return Source && Source->IsPlaying(); }
  bool IsBusy() const { return IsSourcePlaying() || IsPaused; }

  void SetVolume(float volume);
  void SetSpatialization(bool use_spatializer, float blend);
  void SetPause(bool is_pause);
  /// Fades out over a positive time, else stops the source at once. Either ends a fade-in.
  void Stop(float fade_time);
  /// Stops at once and clears every mark.
  void Reset();
  void UpdateFadeOut();

  Ref<engine::AudioSource> Source;
  SoundHandle Handle;
  bool IsFadeOut = false;
  float ElapsedTime = 0;  ///< Of the fade-out, in game seconds.
  float FadeOutTime = 0;
  float BeginVolume = 0;
  float MainVolume = 0;  ///< The volume last asked for; a fade-out leaves it alone.
  Const::SoundGroup Group = Const::SoundGroup::BGM;
  Const::SoundFunctionType FunctionType = Const::SoundFunctionType::None;
  int32_t ResourceId = 0;
  Ref<engine::AudioSpatializer> Spatializer;
  bool IsPaused = false;  ///< Keeps the channel busy, since a paused source does not report playing.
  engine::SequenceHandle FadeIn;
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSystem;

/// Plays one clip at its object's place, on unscaled time. Disabling it stops it.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  const std::shared_ptr<const AudioClip>& Clip() const { return Clip_; }
  /// Stops what plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  /// From the clip's start. Does nothing without a clip, or while disabled.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  /// Goes on from a pause; it does not restart a stopped source.
  void Resume();
  /// True while it waits for a delayed start; false while paused.
  bool IsPlaying() const { return State_ == State::Playing; }
  bool IsPaused() const { return State_ == State::Paused; }
  /// Seconds into the clip.
  float PlayTime() const { return static_cast<float>(std::max(Position_, 0.0)); }

  float Volume() const { return Volume_; }
  void SetVolume(float volume) { Volume_ = volume > 0 ? std::min(volume, 1.0f) : 0; }
  bool Loop() const { return Loop_; }
  void SetLoop(bool loop) { Loop_ = loop; }
  Ref<AudioMixerGroup> OutputGroup() const { return OutputGroup_; }
  /// None is the master.
  void SetOutputGroup(Ref<AudioMixerGroup> group) { OutputGroup_ = group; }

  /// The share of the sound that has a direction and fades with distance: 0 is flat.
  float SpatialBlend() const { return SpatialBlend_; }
  void SetSpatialBlend(float blend) { SpatialBlend_ = Clamp01(blend); }
  /// Whether the AudioSpatializer on its object takes part.
  void SetSpatialize(bool spatialize) { Spatialize_ = spatialize; }
  /// The volume factor over distance divided by the maximum distance. Without one it is 1.
  void SetCustomRolloff(const Curve& rolloff) { Rolloff_ = rolloff; }

 private:
  friend class AudioSystem;

  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds);
  /// Makes the device's voice follow this source.
  void Sound(AudioSystem& system, const Pose& ears);
  VoiceMix MixFor(const AudioMixer& mixer, const Pose& ears) const;

  std::shared_ptr<const AudioClip> Clip_;
  Ref<AudioMixerGroup> OutputGroup_;
  Curve Rolloff_;
  float MaxDistance_ = 30;  // metres
  float Volume_ = 1;
  float SpatialBlend_ = 0;
  bool Spatialize_ = false;
  bool Loop_ = false;
  State State_ = State::Stopped;
  double Position_ = 0;  // seconds; negative before a delayed start
  // Kept after the clip's end, so that a device that lags behind is not cut off.
  std::optional<AudioDevice::Voice> Voice_;
};

/// Gives the source on its object a physical fall with distance.
class AudioSpatializer : public Component {
 public:
  float Attenuation(float distance) const;

  bool EnableSpatialization = true;
  bool UseInverseSquare = false;
  float Near = 0.25f;  ///< Metres up to which nothing is lost.
  float Far = 250;     ///< Metres from which nothing is left.
  float Gain = 0;      ///< Decibels.
};

}  // namespace engine

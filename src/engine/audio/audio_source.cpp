/*
 * Runs a source's playback as a clock of its own, which a voice on the device follows. Play, Pause
 * and the like set the state and position; Advance moves the position, and Sound then creates or
 * updates the voice to match. The clock therefore keeps going while no buffer is available. MixFor
 * turns the poses and settings into what the voice needs.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
  // The lower limit keeps the division in MixFor away from zero.
  fields.Add("maxDistance", &AudioSource::MaxDistance_).Range(0.01f, 10000);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  Clip_ = std::move(clip);
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  if (!Clip_ || !IsActiveAndEnabled()) return;
  State_ = State::Playing;
  // A delay of 0.5 starts at -0.5, and Sound stays silent until Advance brings the position to 0.
  Position_ = seconds > 0 ? -seconds : 0;
}

void AudioSource::Stop() {
  State_ = State::Stopped;
  Position_ = 0;
  Voice_.reset();
}

void AudioSource::Pause() {
  if (IsPlaying()) State_ = State::Paused;
}

void AudioSource::Resume() {
  if (IsPaused()) State_ = State::Playing;
}

// The system's list holds this pointer, so OnDisable must take it out again.
void AudioSource::OnEnable() { Global<AudioSystem>().Sources_.push_back(this); }

void AudioSource::OnDisable() {
  Stop();
  std::erase(Global<AudioSystem>().Sources_, this);
}

void AudioSource::Advance(float seconds) {
  if (!IsPlaying()) return;
  Position_ += seconds;
  // Clip_ is set here: playing starts only with a clip, and SetClip stops first.
  if (Position_ < Clip_->Length()) return;
  // The overshoot is kept, so loops stay in time: 2.5 in a clip of 2 seconds goes on at 0.5.
  Position_ = Loop_ ? std::fmod(Position_, Clip_->Length()) : 0;
  if (!Loop_) State_ = State::Stopped;
}

void AudioSource::Sound(AudioSystem& system, const Pose& ears) {
  // A stopped source leaves its voice alone, to play out what the device still has.
  if (State_ == State::Stopped || Position_ < 0) return;
  // Without a buffer there is no voice yet, and a later call tries again, joining the clip at the
  // current position.
  if (Voice_) {
    Voice_->SetMix(MixFor(system.Mixer(), ears));
    Voice_->SetPaused(IsPaused());
  } else if (auto buffer = system.BufferOf(Clip_); buffer && IsPlaying()) {
    // A delayed start falls inside a frame; skipping that little would blunt the attack.
    const double start_time = Position_ < Time::FrameLength ? 0 : Position_;
    Voice_.emplace(*system.Device_, std::move(buffer), MixFor(system.Mixer(), ears), start_time);
  }
}

VoiceMix AudioSource::MixFor(const AudioMixer& mixer, const Pose& ears) const {
  const Quaternion to_head = Inverse(ears.Rotation);
  VoiceMix mix{.Gain = Volume_ * mixer.GainOf(OutputGroup_.Get()),
               .FieldRotation = to_head * Owner().Rotation(),
               .ReverbSend = OutputGroup_ ? OutputGroup_->Settings.ReverbSend : 0,
               .Loop = Loop_};
  // Direction is still zero here, which the device takes as a sound without a place.
  if (SpatialBlend_ == 0) return mix;

  const Vector3 offset = Owner().Position() - ears.Position;
  const float distance = Length(offset);
  float attenuation = Rolloff_.IsEmpty() ? 1 : Rolloff_.Evaluate(distance / MaxDistance_);
  const auto* const spatializer = Spatialize_ ? Owner().GetComponent<AudioSpatializer>() : nullptr;
  if (spatializer && spatializer->EnableSpatialization) {
    attenuation *= spatializer->Attenuation(distance);
    mix.Gain *= DecibelsToGain(spatializer->Gain);
  }
  // Only the blended share fades: an attenuation of 0.2 at a blend of 0.5 gives a factor of 0.6.
  mix.Gain *= Lerp(1, attenuation, SpatialBlend_);
  mix.Direction = Normalized(to_head * offset);
  mix.Spread = 1 - SpatialBlend_;
  return mix;
}

float AudioSpatializer::Attenuation(float distance) const {
  if (!UseInverseSquare || distance <= Near) return 1;
  // Continuous at Near, where the factor is 1; with Near at 0.25, a distance of 0.5 gives 0.0625 /
  // 0.25 = 0.25. From Far on it drops to 0.
  return distance < Far ? (Near * Near) / (distance * distance) : 0;
}

}  // namespace engine

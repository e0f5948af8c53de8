/*
 * Runs a frame of sound. If a device is open, it is fed first, with each source sounded relative
 * to the listener; then mixer and sources advance by unscaled time, device or not. Decoded clips
 * wait in a cache with weak keys, which worker jobs fill and OnFrameEnd prunes.
 */
#include "engine/audio/audio_system.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSystem::Open(AudioOutput output) {
  if (Device_) return;
  Device_ = output == AudioOutput::Loopback ? AudioDevice::OpenLoopback() : AudioDevice::OpenSoundCard();
  IsLoopback_ = output == AudioOutput::Loopback;
  if (!Device_) Log::Notice("No sound card was found: the game plays without sound.");
}

std::shared_ptr<AudioMixer> AudioSystem::LoadMixer(std::string_view path) {
  const auto asset = Load<AudioMixerAsset>(path);
  Mixer_ = std::make_shared<AudioMixer>(asset ? *asset : AudioMixerAsset());
  return Mixer_;
}

void AudioSystem::OnFrameEnd() {
  if (Device_) FeedDevice();
  Mixer_->Advance(Time::UnscaledDelta());
  for (AudioSource* source : Sources_) source->Advance(Time::UnscaledDelta());
}

AudioSystem::Buffer AudioSystem::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  if (!Device_ || !clip) return nullptr;
  const auto [entry, is_new] = Buffers_.try_emplace(clip);
  // The null entry goes in before the job ends, so repeated calls submit no second decode. A clip
  // that fails to decode keeps its null while it lives.
  if (is_new) {
    auto samples = std::make_shared<std::optional<AudioSamples>>();
    World::Current().GetWorkers().Submit([clip, samples] { *samples = clip->Decode(); },
                                         [this, clip, samples] {
                                           if (*samples)
                                             Buffers_[clip] =
                                                 std::make_shared<AudioDevice::Buffer>(**samples);
                                         });
  }
  return entry->second;
}

void AudioSystem::FeedDevice() {
  // A pending job holds its clip, so the entry cannot expire under it.
  std::erase_if(Buffers_, [](const auto& entry) { return entry.first.expired(); });
  Device_->SetReverb(Mixer_->CurrentReverb());
  const Pose ears = Listener_ ? Listener_->WorldPose() : Pose();
  for (AudioSource* source : Sources_) source->Sound(*this, ears);
  if (IsLoopback_) RenderFrame();
}

void AudioSystem::RenderFrame() {
  // Carries the fraction over: at 100 samples and 3 frames a second, the frames get 33, 33 and 34
  // pairs.
  const auto [pairs, remainder] =
      std::div(RenderRemainder_ + AudioDevice::LoopbackRate, Time::FramesPerSecond);
  RenderRemainder_ = remainder;
  const size_t filled = Rendered_.size();
  Rendered_.resize(filled + 2 * static_cast<size_t>(pairs));
  Device_->Render(std::span(Rendered_).subspan(filled));
}

}  // namespace engine

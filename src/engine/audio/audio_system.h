#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;

enum class AudioOutput { SoundCard, Loopback };

/// Moves every source on by a frame. Sources keep their own time and a device only follows them, so a game
/// runs the same with no device, and then nothing is decoded or mixed.
class AudioSystem : public System {
 public:
  /// Makes the world audible; only the first success counts. With no sound card it says so and stays silent.
  void Open(AudioOutput output);
  /// The left and right pairs that the loopback device has mixed since the last call.
  std::vector<float> TakeRendered() { return std::exchange(Rendered_, {}); }

  /// Replaces the mixer. A missing one is a content error, and leaves only a master group.
  std::shared_ptr<AudioMixer> LoadMixer(std::string_view path);
  AudioMixer& Mixer() const { return *Mixer_; }

  /// Starts decoding a clip ahead of its first play. One that is played sooner joins in when it is ready.
  void Preload(const std::shared_ptr<const AudioClip>& clip) { BufferOf(clip); }

  void OnFrameEnd() override;

 private:
  friend class AudioListener;
  friend class AudioSource;

  using Buffer = std::shared_ptr<const AudioDevice::Buffer>;

  /// Null until the clip is decoded.
  Buffer BufferOf(const std::shared_ptr<const AudioClip>& clip);
  void FeedDevice();
  void RenderFrame();

  std::unique_ptr<AudioDevice> Device_;  // outlives the buffers
  std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> Buffers_;
  std::shared_ptr<AudioMixer> Mixer_ = std::make_shared<AudioMixer>(AudioMixerAsset());
  std::vector<AudioSource*> Sources_;  // the enabled ones
  Ref<Object> Listener_;
  bool IsLoopback_ = false;
  int32_t RenderRemainder_ = 0;  // a frame is not a whole number of samples
  std::vector<float> Rendered_;
};

/// The ears. The one enabled last counts; with none they are at the origin.
class AudioListener : public Component {
 private:
  void OnEnable() override { Global<AudioSystem>().Listener_ = Owner(); }
};

}  // namespace engine

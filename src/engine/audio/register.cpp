/*
 * Registers the audio types and has Ogg and WAV files load as clips.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/phoneme_lip_sync.h"
#include "engine/scene/registry.h"

namespace engine::audio {
namespace {

std::shared_ptr<Asset> LoadClip(const AssetFile& source) {
  // Only the length is read at load. Decoding waits in the function, which keeps its own copy of
  // the file handle.
  const auto length = static_cast<float>(ProbeAudioFile(source.File).Seconds());
  return std::make_shared<AudioClip>(length, [file = source.File] { return DecodeAudioFile(file); });
}

}  // namespace

void Register(Registry& registry) {
  registry.Add<AudioListener, AudioMixerAsset, AudioSource, LipSyncData, PhonemeLipSync>();
  registry.AddFormat(".ogg", LoadClip);
  registry.AddFormat(".wav", LoadClip);
}

}  // namespace engine::audio

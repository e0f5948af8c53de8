#pragma once

#include <functional>
#include <optional>

#include "engine/audio/audio_file.h"
#include "engine/scene/asset.h"

namespace engine {

/// A sound of a known length. Its samples are decoded only for a device that will play them.
class AudioClip : public Asset {
 public:
  /// Runs on a worker. None leaves the clip silent.
  using Decoder = std::function<std::optional<AudioSamples>()>;

  AudioClip(float length, Decoder decoder) : Length_(length), Decoder_(std::move(decoder)) {}

  /// Seconds.
  float Length() const { return Length_; }
  std::optional<AudioSamples> Decode() const { return Decoder_(); }

 private:
  float Length_;
  Decoder Decoder_;
};

}  // namespace engine

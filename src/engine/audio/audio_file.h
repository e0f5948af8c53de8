#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct AudioFormat {
  static constexpr int32_t AmbisonicChannels = 4;

  double Seconds() const { return static_cast<double>(Frames) / SampleRate; }

  int32_t Channels = 1;  ///< 1, 2, or 4 for a first-order sound field.
  int32_t SampleRate = 48000;
  int64_t Frames = 0;
};

/// Decoded sound, interleaved. A sound field's channels are W, X, Y, Z in Furse-Malham scaling.
struct AudioSamples {
  AudioFormat Format;
  std::vector<int16_t> Values;
};

// Both read WAV and Ogg, on any thread.

/// Reads only the file's header. Throws when the file cannot be used.
AudioFormat ProbeAudioFile(const std::filesystem::path& file);
/// None, with a content error, when the file cannot be used. Four channels are taken as AmbiX unless the
/// header marks them as B-format.
std::optional<AudioSamples> DecodeAudioFile(const std::filesystem::path& file);

}  // namespace engine

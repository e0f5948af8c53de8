/*
 * Reads sound files through libsndfile into interleaved 16-bit samples. Both entry points go
 * through Open, which refuses unusable files by throwing; ProbeAudioFile lets that reach its
 * caller, while DecodeAudioFile turns it into a content error and no samples. Sound fields in
 * AmbiX form are reordered block by block on the way.
 */
#include "engine/audio/audio_file.h"

#include <sndfile.h>

#include <array>
#include <memory>
#include <mutex>
#include <numbers>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, AudioFormat& format) {
  // The library keeps the outcome of opening in globals.
  static std::mutex opening;
  const std::scoped_lock lock(opening);

  SF_INFO info{};
  SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  format = {.Channels = info.channels, .SampleRate = info.samplerate, .Frames = info.frames};
  // With no file to ask, sf_strerror reads the library's global error, so the lock must still be
  // held here.
  if (!sound) throw std::runtime_error(Format("cannot read this sound: {0}", sf_strerror(nullptr)));
  if (info.channels > 2 && info.channels != AudioFormat::AmbisonicChannels)
    throw std::runtime_error("a sound needs 1, 2 or 4 channels");
  // A stream that has lost its end mark claims the greatest length.
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
    throw std::runtime_error("this sound is empty or cut short");
  return sound;
}

// Turns the order W, Y, Z, X into W, X, Y, Z and scales W by 1/√2: (1, 0.2, 0.3, 0.4) becomes
// about (0.707, 0.4, 0.2, 0.3). The frame is built aside because it overwrites its own input. The
// span must hold whole frames.
void AmbixToFurseMalham(std::span<float> values) {
  for (size_t i = 0; i < values.size(); i += AudioFormat::AmbisonicChannels) {
    const std::array field{values[i] / std::numbers::sqrt2_v<float>, values[i + 3], values[i + 1],
                           values[i + 2]};
    std::ranges::copy(field, &values[i]);
  }
}

}  // namespace

AudioFormat ProbeAudioFile(const std::filesystem::path& file) {
  AudioFormat format;
  Open(file, format);
  return format;
}

std::optional<AudioSamples> DecodeAudioFile(const std::filesystem::path& file) try {
  AudioSamples samples;
  const SoundFile sound = Open(file, samples.Format);
  const bool is_ambix = samples.Format.Channels == AudioFormat::AmbisonicChannels &&
                        sf_command(sound.get(), SFC_WAVEX_GET_AMBISONIC, nullptr, 0) != SF_AMBISONIC_B_FORMAT;

  // Read as floats: the library does not scale a floating-point file to integers.
  std::array<float, 4096> block;
  // The library wants room for whole frames, and 4096 divides by 1, 2 and 4 channels.
  while (const sf_count_t count = sf_read_float(sound.get(), block.data(), block.size())) {
    const std::span values(block.data(), static_cast<size_t>(count));
    if (is_ambix) AmbixToFurseMalham(values);
    // Values are clamped first, so 1.5 gives 32767 and -1 gives -32767. fmax drops a NaN in favour
    // of -1, which keeps the cast defined.
    for (float value : values)
      samples.Values.push_back(static_cast<int16_t>(std::fmin(std::fmax(value, -1.0f), 1.0f) * 32767));
  }
  // Counts what was really decoded, which may differ from the header: 9600 stereo values are 4800
  // frames.
  samples.Format.Frames = std::ssize(samples.Values) / samples.Format.Channels;
  if (samples.Values.empty()) throw std::runtime_error("cannot decode this sound");
  return samples;
} catch (const std::exception& error) {
  ContentError(file.string(), error.what());
  return std::nullopt;
}

}  // namespace engine

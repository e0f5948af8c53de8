#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace media {

inline constexpr int SampleRate = 32000;
inline constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// One channel of sound. The shaping calls work in place and return the wave, so that they chain.
class Wave {
 public:
  Wave() = default;
  explicit Wave(float seconds) : Samples_(ToSamples(seconds)) {}

  static std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
  }
  static float ToSeconds(std::size_t samples) { return static_cast<float>(samples) / SampleRate; }

  std::size_t Size() const { return Samples_.size(); }
  float Seconds() const { return ToSeconds(Size()); }
  float& operator[](std::size_t index) { return Samples_[index]; }
  float operator[](std::size_t index) const { return Samples_[index]; }
  float Peak() const;

  /// Mixes another wave in from a time on, growing as needed.
  Wave& Add(const Wave& other, float at = 0, float gain = 1);
  Wave& Scale(float gain);
  /// Ramps up over `attack` seconds at the start and down over `release` seconds at the end.
  Wave& Fade(float attack, float release);
  /// Dies away exponentially, to silence at the end.
  Wave& Decay();
  Wave& Tremolo(float hertz, float depth);
  Wave& LowPass(float hertz);
  Wave& BandPass(float hertz, float sharpness);
  /// Adds three ever fainter repeats.
  Wave& Echo(float delay, float feedback);
  /// Cuts to a length and mixes what was cut back into the start, so that the wave loops without a seam.
  Wave& Wrap(float seconds);

 private:
  std::vector<float> Samples_;
};

/// Repeatable chance: the same name gives the same sound on every machine.
class Dice {
 public:
  explicit Dice(std::string_view seed);
  float Range(float low, float high);

 private:
  std::uint32_t Next();

  std::uint32_t State_ = 2166136261;
};

}  // namespace media

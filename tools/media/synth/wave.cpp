/*
 * Implements the in-place operations that shape a Wave, and the Dice that supplies repeatable
 * random numbers. Times come in as seconds and are rounded to samples. Since each call alters the
 * samples left by the one before, the order of a chain matters: a Fade before an Add leaves the
 * added layer untouched.
 */
#include "media/synth/wave.h"

#include <algorithm>
#include <cmath>

namespace media {

float Wave::Peak() const {
  float peak = 0;
  for (float sample : Samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

// `at` must not be negative, as it becomes an unsigned sample index.
Wave& Wave::Add(const Wave& other, float at, float gain) {
  const std::size_t start = ToSamples(at);
  Samples_.resize(std::max(Size(), start + other.Size()));
  for (std::size_t i = 0; i < other.Size(); ++i) Samples_[start + i] += gain * other[i];
  return *this;
}

Wave& Wave::Scale(float gain) {
  for (float& sample : Samples_) sample *= gain;
  return *this;
}

Wave& Wave::Fade(float attack, float release) {
  // Ramps longer than the wave are clamped to its size but keep their slope, so such a fade never
  // reaches full level.
  const std::size_t rising = std::min(ToSamples(attack), Size());
  const std::size_t falling = std::min(ToSamples(release), Size());
  for (std::size_t i = 0; i < rising; ++i) Samples_[i] *= ToSeconds(i) / attack;
  for (std::size_t i = 0; i < falling; ++i) Samples_[Size() - 1 - i] *= ToSeconds(i) / release;
  return *this;
}

Wave& Wave::Decay() {
  // After all samples the level is 0.004, about -48 dB. The closing Fade takes the remainder to
  // zero and softens the first 2 ms against a click.
  const float step = std::pow(0.004f, 1 / static_cast<float>(Size()));
  float level = 1;
  for (float& sample : Samples_) sample *= level *= step;
  return Fade(0.002f, Seconds() / 10);
}

// Starts at its quietest: a depth of 0.25 swings the gain from 0.75 up to 1 and back.
Wave& Wave::Tremolo(float hertz, float depth) {
  for (std::size_t i = 0; i < Size(); ++i)
    Samples_[i] *= 1 - depth * (1 + std::cos(Tau * hertz * ToSeconds(i))) / 2;
  return *this;
}

// Two one-pole filters in series, for a steeper slope than one gives.
Wave& Wave::LowPass(float hertz) {
  const float follow = 1 - std::exp(-Tau * hertz / SampleRate);
  float first = 0;
  float second = 0;
  for (float& sample : Samples_) {
    first += follow * (sample - first);
    sample = second += follow * (first - second);
  }
  return *this;
}

Wave& Wave::BandPass(float hertz, float sharpness) {
  // A trapezoidal state-variable filter, which is stable up to half the sample rate.
  const float gain = std::tan(Tau * hertz / (2 * SampleRate));
  const float damping = 1 / sharpness;
  const float norm = 1 / (1 + gain * (gain + damping));
  float band_state = 0;
  float low_state = 0;
  for (float& sample : Samples_) {
    const float band = norm * (band_state + gain * (sample - low_state));
    band_state = 2 * band - band_state;
    low_state += 2 * gain * band;
    // Multiplying by the damping holds the gain at the centre frequency to 1, so sharpness narrows
    // the band without making it louder.
    sample = band * damping;
  }
  return *this;
}

Wave& Wave::Echo(float delay, float feedback) {
  // The copy keeps repeats from echoing each other and keeps Add from reading the wave it is
  // growing. Feedback 0.5 gives gains of 0.5, 0.25 and 0.125.
  const Wave dry = *this;
  for (float repeat : {1.0f, 2.0f, 3.0f}) Add(dry, delay * repeat, std::pow(feedback, repeat));
  return *this;
}

Wave& Wave::Wrap(float seconds) {
  const std::size_t length = ToSamples(seconds);
  // The modulo lets a tail longer than the loop go round several times. A wave shorter than
  // `seconds` skips this and is padded with silence.
  for (std::size_t i = length; i < Size(); ++i) Samples_[i % length] += Samples_[i];
  Samples_.resize(length);
  return *this;
}

Dice::Dice(std::string_view seed) {
  // An FNV-1a hash of the name. The cast gives the same value whether char is signed or not.
  for (char letter : seed) State_ = (State_ ^ static_cast<std::uint8_t>(letter)) * 16777619;
}

float Dice::Range(float low, float high) {
  // The upper 24 bits are used because the low bits of such a generator repeat quickly, and 24
  // bits fit a float exactly. The fraction runs from 0 to just below 1.
  return low + (high - low) * static_cast<float>(Next() >> 8) / (1 << 24);
}

// A linear congruential step; the unsigned overflow is its modulo.
std::uint32_t Dice::Next() { return State_ = State_ * 1664525 + 1013904223; }

}  // namespace media

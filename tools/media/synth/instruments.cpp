/*
 * Makes the raw sounds that the effects, music and voices are mixed from. Tonal instruments are
 * short tables of partials handed to Struck, where each partial dies away, or to Held, where it
 * keeps its level. The rest shape noise from the caller's Dice, alone or over struck partials, so
 * their result depends on how many numbers were drawn before.
 */
#include "media/synth/instruments.h"

#include <cmath>
#include <complex>

namespace media {
namespace {

struct Partial {
  float Ratio;  // of the fundamental frequency
  float Level;
  // Only Struck uses this; Held plays each partial for the full time.
  float Length = 1;  // share of the note for which it rings
};

Wave Sine(float hertz, float seconds) {
  Wave wave(seconds);
  // At 16000 Hz and above a partial would fold back as a false lower tone, so it stays silent but
  // keeps its length. The 5.4 partial of a 3000 Hz music box, at 16200 Hz, is dropped this way.
  if (hertz >= SampleRate / 2.0f) return wave;
  // Turning a phasor is several times faster than calling sin for each sample.
  const std::complex<double> turn = std::polar(1.0, static_cast<double>(Tau * hertz / SampleRate));
  std::complex<double> phasor = 1;
  for (std::size_t i = 0; i < wave.Size(); ++i, phasor *= turn) wave[i] = static_cast<float>(phasor.imag());
  return wave;
}

// Each partial decays over its own length, so high ones with a small share colour the attack and
// leave the fundamental to ring.
Wave Struck(float hertz, float seconds, std::initializer_list<Partial> partials) {
  Wave wave;
  for (const Partial& partial : partials) {
    wave.Add(Sine(hertz * partial.Ratio, seconds * partial.Length).Decay(), 0, partial.Level);
  }
  return wave;
}

Wave Held(float hertz, float seconds, std::initializer_list<Partial> partials) {
  Wave wave;
  for (const Partial& partial : partials) wave.Add(Sine(hertz * partial.Ratio, seconds), 0, partial.Level);
  return wave;
}

}  // namespace

// Note 69 is 440 Hz and twelve notes double it, which puts 60 at about 261.6 Hz.
float Pitch(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

Wave Sweep(float from_hertz, float to_hertz, float seconds) {
  Wave wave(seconds);
  // The step grows by the same ratio at each sample, so both frequencies must be above zero. From
  // 110 to 440 Hz the halfway point is 220, one octave from either end, and not 275.
  const double slide =
      std::pow(static_cast<double>(to_hertz / from_hertz), 1 / static_cast<double>(wave.Size()));
  double step = Tau * from_hertz / SampleRate;
  double phase = 0;
  for (std::size_t i = 0; i < wave.Size(); ++i, phase += step *= slide)
    wave[i] = static_cast<float>(std::sin(phase));
  return wave;
}

Wave Noise(Dice& dice, float seconds) {
  Wave wave(seconds);
  for (std::size_t i = 0; i < wave.Size(); ++i) wave[i] = dice.Range(-1, 1);
  return wave;
}

Wave MusicBox(float hertz, float seconds) {
  return Struck(hertz, seconds, {{1, 1}, {2, 0.2f, 0.5f}, {5.4f, 0.1f, 0.15f}});
}

// Ratios slightly off whole numbers give the metallic shimmer: at 440 Hz the second partial is
// 882.2 Hz instead of 880.
Wave Bell(float hertz, float seconds) {
  return Struck(hertz, seconds, {{1, 1}, {2.005f, 0.4f, 0.8f}, {3.01f, 0.2f, 0.5f}, {4.2f, 0.12f, 0.3f}});
}

Wave Harp(float hertz, float seconds) {
  return Struck(hertz, seconds, {{1, 1}, {2, 0.45f, 0.6f}, {3, 0.2f, 0.4f}, {4, 0.1f, 0.25f}});
}

Wave Marimba(float hertz, float seconds) { return Struck(hertz, seconds, {{1, 1}, {3.93f, 0.3f, 0.2f}}); }

Wave Pad(float hertz, float seconds) {
  // The fades scale with the note and leave a fifth of it at full level. The 1.004 layer beats
  // against the first, once a second at 250 Hz.
  return Held(hertz, seconds, {{1, 0.6f}, {1.004f, 0.35f}, {2.002f, 0.15f}})
      .Fade(seconds * 0.35f, seconds * 0.45f);
}

Wave Hum(float hertz, float seconds) { return Held(hertz, seconds, {{1, 0.7f}, {2, 0.25f}, {3, 0.1f}}); }

// A gap of 0 gives a chord. The whole lasts (notes - 1) * gap + seconds.
Wave Arpeggio(Instrument instrument, std::initializer_list<int> notes, float gap, float seconds) {
  Wave wave;
  float time = 0;
  for (int note : notes) {
    wave.Add(instrument(Pitch(note), seconds), time);
    time += gap;
  }
  return wave;
}

Wave Knock(Dice& dice, float hertz, float seconds) {
  // The 30 ms burst of noise around three times the pitch is the contact; the uneven partials are
  // the body. It sets a minimum length of 30 ms however short `seconds` is.
  return Struck(hertz, seconds, {{1, 1}, {1.58f, 0.5f, 0.6f}, {2.71f, 0.3f, 0.4f}})
      .Add(Noise(dice, 0.03f).BandPass(hertz * 3, 1).Decay(), 0, 1.5f);
}

Wave Clink(Dice& dice, float hertz) {
  // Length and second partial are drawn anew, so repeated clinks at one pitch still differ.
  return Struck(hertz, dice.Range(0.08f, 0.2f),
                {{1, 1}, {dice.Range(1.4f, 1.6f), 0.6f, 0.7f}, {2.32f, 0.4f, 0.5f}});
}

Wave Whoosh(Dice& dice, float hertz, float seconds) {
  // The two fades add up to the full length, so the sound peaks at 45 percent and never holds.
  return Noise(dice, seconds).BandPass(hertz, 1.5f).LowPass(hertz * 3).Fade(seconds * 0.45f, seconds * 0.55f);
}

Wave Creak(Dice& dice, float hertz, float seconds) {
  Wave wave;
  // Knocks crowd together as the creak goes on: about 19 to 27 ms apart at first, 7 to 10 ms near
  // the end, while the pitch rises by a quarter.
  for (float time = 0; time < seconds; time += dice.Range(0.012f, 0.017f) * (1.6f - time / seconds)) {
    wave.Add(Knock(dice, hertz * (1 + 0.25f * time / seconds), 0.03f), time, dice.Range(0.5f, 1));
  }
  return wave.Fade(seconds / 4, seconds / 3);
}

}  // namespace media

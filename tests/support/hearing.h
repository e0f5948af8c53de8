// What tests of sound share: small sound files, and a way to listen.
#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

namespace test {

/// The bytes of a WAV file of steady noise, with one gain for each channel. Its first `silence` seconds are
/// silent.
std::string NoiseFile(float seconds, const std::vector<float>& gains = {1}, float silence = 0);

/// The root-mean-square level at each ear.
struct Loudness {
  float Both() const { return (Left + Right) / 2; }

  float Left = 0;
  float Right = 0;
};

/// Makes the world audible through the loopback device. Call it before any sound is loaded.
void OpenEars();
/// Lets a change settle for three frames, then runs the game and measures what is mixed.
Loudness Listen(TestGame& game, Duration duration = 0.25s);
/// How far `level` lies above `reference`.
float Decibels(const Loudness& level, const Loudness& reference);

/// The factor that the mixer applies to one of its groups.
float MixerGain(std::string_view group);

/// The clip names of the sound service's busy channels, in channel order. It needs no open device.
std::vector<std::string> PlayingSounds();

}  // namespace test

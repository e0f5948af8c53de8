/*
 * Synthesizes the looping background sounds and puts them on a shelf. Air supplies a bed of noise,
 * Field places it and other sounds around the listener in four channels, and Loop folds what runs
 * past the end back to the start. The last two sounds are single waves without direction. One Dice
 * feeds them all in turn, so adding or moving a draw alters the sounds after it.
 */
#include <cmath>
#include <vector>

#include "media/sounds/shelf.h"
#include "media/synth/instruments.h"

namespace media {
namespace {

constexpr float LoopTime = 8;

/// Filtered noise that loops: its end fades into its start.
Wave Air(Dice& dice, float hertz) {
  constexpr float Overlap = 0.1f;
  Wave wave = Noise(dice, LoopTime + Overlap).LowPass(hertz).Fade(Overlap, Overlap).Wrap(LoopTime);
  // Filtering changes the level by an amount that depends on the cutoff, so the peak is brought to
  // 1 to make gains comparable.
  return wave.Scale(1 / wave.Peak());
}

/// A looping first-order sound field in AmbiX channel order: all round, left, up, front.
class Field {
 public:
  /// Starts with moving air on every side.
  Field(Dice& dice, float air_hertz, float gusts) {
    // Three separate noises at 60, 180 and 300 degrees. Their tremolo rates of 1/8, 2/8 and 3/8
    // complete whole cycles in the 8 second loop, so the seam is not heard.
    for (float side : {0.0f, 1.0f, 2.0f})
      Place(Air(dice, air_hertz).Tremolo((1 + side) / LoopTime, gusts), 0, 60 + 120 * side, 0.4f);
  }

  /// `bearing` is in degrees clockwise from the front; `height` is the sine of the elevation.
  Field& Place(const Wave& wave, float at, float bearing, float gain, float height = 0) {
    // Height must lie within -1 and 1 for the root to exist. A gain of 0.3 at height 0.5 gives
    // 0.15 upwards and about 0.26 level; at bearing 90, on the right, the left channel gets -0.26.
    const float level = gain * std::sqrt(1 - height * height);
    Channels_[0].Add(wave, at, gain);
    Channels_[1].Add(wave, at, -level * std::sin(bearing * Tau / 360));
    Channels_[2].Add(wave, at, gain * height);
    Channels_[3].Add(wave, at, level * std::cos(bearing * Tau / 360));
    return *this;
  }

  std::vector<Wave> Loop() {
    for (Wave& channel : Channels_) channel.Wrap(LoopTime);
    return Channels_;
  }

 private:
  std::vector<Wave> Channels_{4};
};

// The count should be even, so that high and low knocks still alternate across the seam. Eight
// ticks fall one second apart.
Wave Clock(Dice& dice, float hertz, int ticks) {
  Wave wave;
  for (int tick = 0; tick < ticks; ++tick) {
    wave.Add(Knock(dice, tick % 2 ? hertz * 0.8f : hertz, 0.06f),
             LoopTime * static_cast<float>(tick) / static_cast<float>(ticks));
  }
  return wave;
}

Wave Birdsong(Dice& dice) {
  const float hertz = dice.Range(2200, 3400);
  const float slide = dice.Range(0.7f, 1.4f);
  return Sweep(hertz, hertz * slide, 0.08f).Fade(0.02f, 0.04f).Echo(dice.Range(0.1f, 0.16f), 0.8f);
}

std::vector<Wave> Garden(Dice& dice) {
  Field field(dice, 900, 0.7f);
  for (float time = 0.3f; time < LoopTime; time += dice.Range(0.8f, 1.8f)) {
    // Made in its own statement because C++ leaves the order of argument evaluation open, and the
    // draws must come in a fixed order.
    const Wave song = Birdsong(dice);
    field.Place(song, time, dice.Range(0, 360), 0.3f, 0.5f);
  }
  return field.Loop();
}

}  // namespace

void MakeAmbiences(const Shelf& shelf) {
  Dice dice("Ambience");
  shelf.Put("AmbienceHall", 0.1f, Field(dice, 220, 0.3f).Place(Clock(dice, 900, 8), 0, -70, 0.3f).Loop());
  shelf.Put("AmbienceGallery", 0.08f,
            Field(dice, 380, 0.6f)
                .Place(Pad(Pitch(77), 5), 0, 50, 0.08f)
                .Place(Pad(Pitch(84), 5), 4, -120, 0.06f)
                .Loop());
  shelf.Put("AmbienceWorkshop", 0.1f,
            Field(dice, 260, 0.2f)
                .Place(Clock(dice, 1500, 24), 0, 100, 0.15f)
                .Place(Creak(dice, 260, 0.8f), 5, -40, 0.15f, 0.8f)
                .Loop());
  shelf.Put("AmbienceStage", 0.13f,
            Field(dice, 140, 0.7f).Place(Hum(55, LoopTime).Tremolo(0.25f, 0.6f), 0, 0, 0.3f).Loop());
  shelf.Put("AmbienceGarden", 0.13f, Garden(dice));
  shelf.Put("EnvSoundMonitorRoom", 0.08f, Air(dice, 700).Add(Hum(100, LoopTime), 0, 0.5f));
  shelf.Put("EnvSoundLoop", 0.08f, Air(dice, 450).Add(Clock(dice, 600, 96), 0, 0.2f).Wrap(LoopTime));
}

}  // namespace media

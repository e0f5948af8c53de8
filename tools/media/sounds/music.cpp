#include <array>
#include <string_view>
#include <vector>

#include "media/sounds/shelf.h"
#include "media/synth/instruments.h"

namespace media {
namespace {

using Scale = std::array<int, 7>;  // semitones above the key note
constexpr Scale Major{0, 2, 4, 5, 7, 9, 11};
constexpr Scale Lydian{0, 2, 4, 6, 7, 9, 11};
constexpr Scale Minor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale HarmonicMinor{0, 2, 3, 5, 7, 8, 11};

/// A loop of a few bars. Its lines are written one character to a step: a digit is a degree of the scale
/// (1 the key note, 8 its octave), '.' a rest; spaces only mark the bars.
struct Tune {
  std::string_view Id;
  int Key;  // MIDI note
  Scale Steps;
  float StepTime;  // seconds
  Instrument Lead;
  std::string_view Melody;
  std::string_view Chords;  // the root of each bar
  std::string_view Figure;  // one bar of accompaniment, in degrees above the bar's root
};

constexpr std::array Tunes{
    Tune{"TitleAmbient", 60, Major, 0.42f, MusicBox,
         "5..8.7 6..3.. 4..6.8 5..... 5..8.9 8..6.. 4.3.2. 1.....", "16451651", "1.5.8."},
    Tune{"BGMHall", 62, Major, 0.36f, MusicBox, "3.5.8. 6...5. 4.6.4. 2..... 3.5.8. 8.7.6. 5.4.2. 1.....",
         "14251651", "1.3.5."},
    Tune{"BGMGallery", 65, Lydian, 0.34f, Bell, "5...8.7. 6...4... 3...5.8. 7.....9. 8...5... 4...2...",
         "126312", "1.5.8.5."},
    Tune{"BGMWorkshop", 60, Major, 0.2f, Marimba,
         "1.3.5.35 6.8.6... 5.3.1.35 2...5... 1.3.5.35 6.8.9.8. 7.5.6.7. 8.......", "14151451", "1.5.3.5."},
    Tune{"BGMBattle", 57, HarmonicMinor, 0.16f, Harp,
         "5..5..8. 7.8.5... 6..6..8. 7...5... 5..5..8. 9.8.6... 6.5.4.2. 7...5...", "11651445", "11511815"},
    Tune{"BGMParlour", 67, Major, 0.33f, Harp, "5.6.8... 6.5.3... 2.3.5.6. 5....... 3.5.6.8. 3.2.1...",
         "165561", "1...5..."},
    Tune{"BGMGarden", 65, Major, 0.35f, Harp, "3..5.8 9..7.5 8..6.3 4..6.. 5..8.5 4..6.8 9..7.5 8.....",
         "15641451", "135853"},
    Tune{"LoopBGM", 57, Minor, 0.4f, MusicBox, "8.7.5. 6...3. 4.5.6. 5.....", "1645", "1.5.3."},
    Tune{"CreditBGM1", 60, Major, 0.3f, Bell, "5..8.7 6..3.5 4..6.8 5...67 8..9.8 8..6.5 4.3.2. 1.....",
         "16451651", "135853"},
};

float Frequency(const Tune& tune, int degree, int octave) {
  return Pitch(tune.Key + 12 * (octave + degree / 7) + tune.Steps[static_cast<std::size_t>(degree % 7)]);
}

Wave Line(const Tune& tune, std::string_view steps, Instrument instrument, int root, int octave) {
  Wave wave;
  float time = 0;
  for (char step : steps) {
    if (step == ' ') continue;
    if (step != '.')
      wave.Add(instrument(Frequency(tune, root + step - '1', octave), tune.StepTime * 5), time);
    time += tune.StepTime;
  }
  return wave;
}

/// The melody leans left with its echo on the right; the accompaniment leans right.
std::vector<Wave> Perform(const Tune& tune) {
  const float bar_time = tune.StepTime * static_cast<float>(tune.Figure.size());
  Wave backing;
  float time = 0;
  for (char chord : tune.Chords) {
    const int root = chord - '1';
    backing.Add(Line(tune, tune.Figure, Harp, root, -1), time, 0.35f);
    for (int third : {0, 2, 4})
      backing.Add(Pad(Frequency(tune, root + third, -1), bar_time * 1.4f), time, 0.12f);
    backing.Add(Harp(Frequency(tune, root, -2), bar_time * 1.5f), time, 0.4f);
    time += bar_time;
  }
  const Wave melody = Line(tune, tune.Melody, tune.Lead, 0, 0);
  return {Wave().Add(melody, 0, 0.7f).Add(backing, 0, 0.8f).Wrap(time),
          Wave().Add(melody, 0, 0.5f).Add(melody, tune.StepTime, 0.2f).Add(backing).Wrap(time)};
}

}  // namespace

void MakeMusic(const Shelf& shelf) {
  for (const Tune& tune : Tunes) shelf.Put(tune.Id, 0.3f, Perform(tune));
}

}  // namespace media

/*
 * Speaks made-up lines by turning each vowel into a filtered buzz and placing it on a grid with
 * one step per character. Speak walks a line's characters, takes pitch and pace from its Mood, and
 * mixes the results of Syllable into one wave for the voice shelf. The same loop collects the
 * lip-sync markers, so mouth shapes and sound share their timing and stress. The random variation
 * is seeded by the line's id, so renaming a line also changes how it sounds.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "media/sounds/shelf.h"
#include "media/synth/instruments.h"

namespace media {
namespace {

struct Vowel {
  char Letter;
  float LowFormant;  // hertz
  float HighFormant;
};

/// 'm' is a hum through closed lips.
constexpr std::array Vowels{Vowel{'a', 880, 1450}, Vowel{'i', 380, 2800}, Vowel{'u', 420, 1350},
                            Vowel{'e', 580, 2300}, Vowel{'o', 540, 950},  Vowel{'m', 250, 300}};

/// How a line is said: its pitch in hertz at the start, middle and end, and its pace.
struct Mood {
  float StartPitch;
  float MiddlePitch;
  float EndPitch;
  float SyllableTime;  // seconds
  // Depth of the 7 Hz wobble in pitch, as a share of it: 0.006 sways by 0.6 percent either way.
  float Quiver = 0.006f;

  // `progress` runs from 0 to 1 over the whole line, and each half has its own straight glide.
  // Asking dips from 300 to 280 Hz at 0.5, then climbs to 430, passing 355 at 0.75.
  float PitchAt(float progress) const {
    return progress < 0.5f ? std::lerp(StartPitch, MiddlePitch, 2 * progress)
                           : std::lerp(MiddlePitch, EndPitch, 2 * progress - 1);
  }
};

constexpr Mood Warm{310, 350, 290, 0.16f};
constexpr Mood Asking{300, 280, 430, 0.15f};
constexpr Mood Bright{350, 450, 390, 0.125f};
constexpr Mood Firm{330, 300, 255, 0.15f};
constexpr Mood Musing{275, 295, 265, 0.24f};
constexpr Mood Sad{290, 255, 215, 0.23f, 0.012f};
constexpr Mood Startled{370, 520, 470, 0.12f};
constexpr Mood Afraid{400, 430, 360, 0.13f, 0.035f};
constexpr Mood Hollow{105, 120, 78, 0.3f, 0.03f};

/// A line of made-up speech: a vowel is a syllable, '-' lengthens it and a space is a breath.
struct Line {
  std::string_view Id;
  Mood Manner;
  std::string_view Syllables;
  // Asks Speak for a lip-sync file beside the sound.
  bool HasLipData = false;
};

// Each id must be unique, since it names the output files. The characters '-' and ' ' take up a
// step just as a vowel does.
constexpr std::array Lines{
    Line{"VoiceGreet01", Warm, "eo- aiua-", true},
    Line{"VoiceGreet02", Warm, "oaio- ia"},
    Line{"VoiceAsk01", Asking, "oe ieia-", true},
    Line{"VoiceAsk02", Asking, "aiu eo-", true},
    Line{"VoiceAsk03", Asking, "uoa ie-"},
    Line{"VoiceYes01", Bright, "ae-", true},
    Line{"VoiceYes02", Bright, "u aia"},
    Line{"VoiceNo01", Firm, "o- ae", true},
    Line{"VoiceNo02", Firm, "uu iea"},
    Line{"VoiceThink01", Musing, "e-o-"},
    Line{"VoiceThink02", Musing, "u- oia"},
    Line{"VoiceThink03", Musing, "ao e--"},
    Line{"VoiceHappy01", Bright, "aa- eia-", true},
    Line{"VoiceHappy02", Bright, "uoi- aaa"},
    Line{"VoiceHappy03", Bright, "iea oa-"},
    Line{"VoiceSad01", Sad, "a- oeu-", true},
    Line{"VoiceSad02", Sad, "oa-i-"},
    Line{"VoiceSurprise01", Startled, "a-", true},
    Line{"VoiceSurprise02", Startled, "e oa-"},
    Line{"VoiceFear01", Afraid, "ia- aue", true},
    Line{"VoiceFear02", Afraid, "o o ie-"},
    Line{"VoiceCalled01", Asking, "a-i", true},
    Line{"VoiceCalled02", Asking, "ai-a"},
    Line{"VoiceHum", Musing, "m-mm--"},
    Line{"VoiceWelcomeen", Warm, "eo- ai ia- oui-", true},
    Line{"VoiceWelcomeja", Warm, "o-oo aaia ia-", true},
    Line{"VoiceFarewell", Warm, "aiao- aa e-- uaia--", true},
    Line{"VoicePhantom01", Hollow, "o-ua-"},
    Line{"VoicePhantom02", Hollow, "u-o--"},
    Line{"VoicePhantom03", Hollow, "aaa-"},
};

/// A soft buzz, coloured by the two resonances of a vowel.
Wave Syllable(const Vowel& vowel, float from_hertz, float to_hertz, float seconds, float quiver) {
  Wave buzz(seconds);
  float phase = 0;
  for (std::size_t i = 0; i < buzz.Size(); ++i) {
    const float time = Wave::ToSeconds(i);
    // Phase is counted in cycles and summed sample by sample, so the waveform stays unbroken while
    // the pitch glides and quivers.
    phase += std::lerp(from_hertz, to_hertz, time / seconds) * (1 + quiver * std::sin(Tau * 7 * time)) /
             SampleRate;
    phase -= std::floor(phase);
    // With s = 2 * phase - 1, the factor 1 - s^8 is near 1 for most of the cycle and 0 at s = -1
    // and 1. Both ends of the saw therefore meet at zero, which tames the harsh upper harmonics of
    // a sudden jump.
    buzz[i] = (2 * phase - 1) * (1 - std::pow(2 * phase - 1, 8.0f));  // a saw with its edge rounded off
  }
  Wave wave = Wave(buzz).LowPass(450);
  // The first two filters work on copies because filtering changes a wave in place. The last may
  // use up `buzz` itself, so it has to stay last.
  wave.Add(Wave(buzz).BandPass(vowel.LowFormant, 5), 0, 1.6f).Add(buzz.BandPass(vowel.HighFormant, 7), 0, 2);
  // The filters pass different amounts of each vowel. Bringing the peak to 1 before the fade
  // leaves loudness to the stress that Speak applies.
  return wave.Scale(1 / wave.Peak()).Fade(0.03f, seconds * 0.45f);
}

void Speak(const Line& line, const Shelf& shelf, const Shelf& lip_shelf) {
  Dice dice(line.Id);
  const Mood& mood = line.Manner;
  const float total = mood.SyllableTime * static_cast<float>(line.Syllables.size());
  Wave wave;
  std::string markers;
  for (std::size_t step = 0; step < line.Syllables.size(); ++step) {
    const auto vowel = std::ranges::find(Vowels, line.Syllables[step], &Vowel::Letter);
    // Breaths and '-' match no vowel and add no sound, but they still take time because `start`
    // comes from the character's index.
    if (vowel == Vowels.end()) continue;
    // A vowel lasts through the dashes after it. In "eo- aiua-" the 'o' at step 1 gets next = 3,
    // so with Warm it sounds from 0.16 to 0.48 s. At the end of the line the search finds nothing
    // and returns npos, which min turns into the length.
    const std::size_t next = std::min(line.Syllables.find_first_not_of('-', step + 1), line.Syllables.size());
    const float start = mood.SyllableTime * static_cast<float>(step);
    const float end = mood.SyllableTime * static_cast<float>(next);
    // One factor for both ends of the syllable shifts its pitch without bending the glide.
    const float lilt = dice.Range(0.96f, 1.04f);
    const float stress = dice.Range(0.7f, 1);
    wave.Add(Syllable(*vowel, lilt * mood.PitchAt(start / total), lilt * mood.PitchAt(end / total),
                      end - start, mood.Quiver),
             start, stress);
    // The marker sits at the middle of the syllable, as a fraction of the line and not in seconds:
    // for that 'o', (0.16 + 0.48) / (2 * 1.44) = 0.222.
    markers += fmt::format("    - {{phoneme: {0:c}, time: {1:.3f}, intensity: {2:.2f}}}\n",
                           std::toupper(vowel->Letter), (start + end) / (2 * total), stress);
  }
  shelf.Put(line.Id, 0.36f, wave);
  if (!line.HasLipData) return;
  lip_shelf.PutText(
      fmt::format("{0}.yaml", line.Id),
      fmt::format("LipSyncData:\n  clip: Sound/Voices/{0}.wav\n  length: {1:.3f}\n  markers:\n{2}", line.Id,
                  wave.Seconds(), markers));
}

}  // namespace

void MakeVoices(const Shelf& shelf, const Shelf& lip_shelf) {
  for (const Line& line : Lines) Speak(line, shelf, lip_shelf);
}

}  // namespace media

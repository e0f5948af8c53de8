// Paints and encodes the sample game's movies below a media folder.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include "media/movies/movie_writer.h"
#include "media/movies/scenery.h"
#include "media/synth/instruments.h"

namespace media {
namespace {

using Path = std::filesystem::path;

/// Films a scene between a fade from black and a fade to black.
void Film(const Path& file, float seconds, const Wave& sound,
          const std::function<void(Screen&, float)>& scene) {
  // One screen serves all frames of a film, so each scene has to start with Begin to paint over
  // the last frame. Films run at the same time and must not share a screen.
  Screen screen;
  const auto paint = [&](float time) {
    scene(screen, time);
    // The second ramp has its ends swapped and so falls. In a film of 6 s the picture is at half
    // brightness at 0.25 s and again at 5.75 s.
    screen.Dim(Ramp(0, 0.5f, time) * Ramp(seconds, seconds - 0.5f, time));
    return screen.Bytes();
  };
  WriteMovie(
      file,
      {.Width = Screen::Width, .Height = Screen::Height, .Seconds = seconds, .Paint = paint, .Sound = sound});
}

/// Specks that wander across the screen on a wind, in pixels a second.
void DrawDrift(Screen& screen, const Sprite& speck, Vector2 wind, float time) {
  for (int i = 0; i < 26; ++i) {
    // The area is 40 pixels larger than the screen and shifted by 20, so specks wrap round out of
    // sight. glm::mod rounds down, so a wind to the left or upwards wraps as well.
    const Vector2 area(Screen::Width + 40, Screen::Height + 40);
    // Each property draws its random numbers from its own block of a hundred, so the count of
    // specks must not exceed 100.
    const Vector2 start = Vector2(Scatter(100 + i), Scatter(200 + i)) * area;
    // One sway takes 4 s, from a random phase. It moves the speck by up to 9 pixels along both
    // axes and swings its opacity between 0.3 and 1.
    const float sway = Sin(90 * time + 360 * Scatter(300 + i));
    screen.Draw(speck, glm::mod(start + wind * time * (0.5f + Scatter(400 + i)) + 9 * sway, area) - 20.0f,
                0.65f + 0.35f * sway);
  }
}

Wave Phrase(std::initializer_list<int> melody, std::initializer_list<int> chord, float seconds) {
  // Eight notes in 6 s come (6 - 2) / 8 = 0.5 s apart, which leaves the end free for the last one
  // to ring out. The melody must not be empty, and the film must be longer than 2 s.
  const float gap = (seconds - 2) / static_cast<float>(melody.size());
  return Arpeggio(Pad, chord, 0, seconds)
      .Scale(0.04f)
      .Add(Arpeggio(MusicBox, melody, gap, 1.8f), 0.4f, 0.15f);
}

void Intro(const Path& folder) {
  const Sprite night = Sky(0x0C1230, 0x2A3060, 70), dawn = Sky(0x4A5F9E, 0xFFB27A), sun = Glow(240, 0xFFE9B0);
  const Sprite hills = Hills(0x4A4068, 0x241E3A), firefly = Glow(14, 0xFFE9A0),
               title = Words("Lirra", 84, 0xFFF6E4);
  Film(folder / "intro.mp4", 6, Phrase({67, 72, 71, 69, 64, 67, 74, 72}, {48, 55, 64}, 6),
       [&](Screen& screen, float time) {
         // Layers are drawn from back to front: the dawn fades in over the night, and the hills
         // come after the sun so that it rises from behind them.
         screen.Begin(night);
         screen.Draw(dawn, Screen::Middle, Ramp(0.8f, 4.5f, time));
         screen.Draw(sun, {170, 350 - 125 * Ramp(0.5f, 6, time)}, Ramp(0.5f, 2.5f, time));
         screen.Draw(hills, HillsCenter);
         DrawDrift(screen, firefly, {6, -22}, time);
         screen.Draw(title, {Screen::Middle.x, 115}, Ramp(2, 3.5f, time));
       });
}

void Loop(const Path& folder) {
  const Sprite dusk = Sky(0x1A1440, 0x6A3F70, 50), light = Glow(56, 0xFFD9A0),
               words = Words("Time goes by", 34, 0xFFF0E0);
  Film(folder / "loopmovie1.mp4", 5, {}, [&](Screen& screen, float time) {
    screen.Begin(dusk);
    for (int hour = 0; hour < 12; ++hour) {
      // Angle 0 is at the top and grows clockwise, so the ring turns anticlockwise, 200 degrees in
      // 5 s. The lights fade from hour 0 to hour 11 and trail behind the brightest like a tail.
      const float angle = 360 * Share(hour, 12) - 40 * time;
      screen.Draw(light, Screen::Middle + 138.0f * Vector2(Sin(angle), -Cos(angle)),
                  1 - 0.85f * Share(hour, 12));
    }
    screen.Draw(words, Screen::Middle, Ramp(0.8f, 2, time));
  });
}

void TrueEnd(const Path& folder) {
  const Sprite day = Sky(0x3F86D0, 0xE6F2F4), sun = Glow(200, 0xFFFBE0), hills = Hills(0x8CBE78, 0x4E8A4C);
  const Sprite girl = Girl(), petal = Glow(20, 0xFFC4D6), words = Words("Together, at last", 46, 0x24406A);
  Film(folder / "trueend1.mp4", 6, Phrase({69, 72, 77, 79, 76, 72, 74, 77}, {53, 60, 69}, 6),
       [&](Screen& screen, float time) {
         screen.Begin(day);
         screen.Draw(sun, {90, 60});
         screen.Draw(hills, HillsCenter);
         // She walks from x = 170 to 410 in the 6 s. The absolute value of the sine makes a hop of
         // 3 pixels with a sharp landing, nearly two a second.
         screen.Draw(girl, {170 + 40 * time, 312 - 3 * std::abs(Sin(330 * time))});
         DrawDrift(screen, petal, {55, 26}, time);
         screen.Draw(words, {Screen::Middle.x, 150}, Ramp(1.5f, 3, time));
       });
}

/// The game shows the nth of these after a game over in n different areas. Only the middle band is seen,
/// half of it on each display.
void GameOver(const Path& folder) {
  const Sprite gloom = Sky(0x08080F, 0x281C2C), flame = Glow(110, 0xFFB860);
  const Sprite first_word = Words("Game", 60, 0xE4D4D8), second_word = Words("Over", 60, 0xE4D4D8);
  // The rectangle is taller than the sprite's 90 pixels, so its lower edge falls outside.
  const Sprite candle(18, 90, [](Canvas& canvas) { canvas.Rectangle({1, 1}, {16, 100}, Rgb(0xCDBFA8), 4); });
  Film(folder / "gameover1.mp4", 4, Phrase({76, 72, 71, 69}, {45, 52, 60}, 4),
       [&](Screen& screen, float time) {
         screen.Begin(gloom);
         for (const float x : {60.0f, 580.0f}) {
           screen.Draw(candle, {x, 240});
           // The x in the sines gives the two flames different phases, so they do not flicker in
           // step. The swapped ramp lets them burn fully until 1 s and go out by 3.2 s.
           screen.Draw(flame, {x + 2 * Sin(700 * time + x), 176},
                       Ramp(3.2f, 1, time) * (0.9f + 0.1f * Sin(1900 * time + x)));
         }
         screen.Draw(first_word, {210, Screen::Middle.y}, Ramp(0.6f, 1.6f, time));
         screen.Draw(second_word, {430, Screen::Middle.y}, Ramp(1, 2, time));
       });
  // The copies need the finished file, so they come after Film. Without overwrite_existing, a
  // second run into the same folder would throw.
  for (const char* copy : {"gameover2.mp4", "gameover3.mp4"}) {
    std::filesystem::copy_file(folder / "gameover1.mp4", folder / copy,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

void Credits(const Path& folder) {
  const Sprite night = Sky(0x0C1230, 0x3A3468, 90), hills = Hills(0x2C2A50, 0x16142A),
               firefly = Glow(14, 0xFFE9A0);
  std::vector<Sprite> lines{Words("Lirra", 60, 0xFFE2A8)};
  // The empty strings leave blank rows in the roll.
  for (const char* line :
       {"", "The one who walked: Lirra", "The one in the dark: the Phantom", "The one who chose: you", ""}) {
    lines.push_back(Words(line, 30, 0xF0ECF8));
  }
  const Sprite thanks = Words("Thank you for playing", 42, 0xFFE2A8);
  Film(folder / "credit1.mp4", 12, {}, [&](Screen& screen, float time) {
    screen.Begin(night);
    float y = 300 - 72 * time;
    // std::exchange draws the line at the current y and moves y down by 56 for the next, so after
    // the loop y is just below the roll.
    for (const Sprite& line : lines) screen.Draw(line, {Screen::Middle.x, std::exchange(y, y + 56)});
    // With six lines this is at 696 - 72 * time, so the thanks scroll up with the rest and stop at
    // 140 after about 7.7 s. The hills are drawn later, and the text rises from behind them.
    screen.Draw(thanks, {Screen::Middle.x, std::max(y + 60, 140.0f)});
    screen.Draw(hills, HillsCenter);
    DrawDrift(screen, firefly, {8, -14}, time);
  });
}

}  // namespace
}  // namespace media

// The try covers the whole body, so an exception from a film or from the file system ends in a
// message and exit code 1; wrong usage gives 2.
int main(int argc, char** argv) try {
  using namespace media;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MEDIA_FOLDER\n", argv[0]);
    return 2;
  }
  const Path folder = Path(argv[1]) / "StreamingAssets" / "Android" / "movies";
  // Must exist before the films start, as they write into it at once.
  std::filesystem::create_directories(folder);
  std::vector<std::future<void>> films;
  for (const auto film : {Intro, Loop, TrueEnd, GameOver, Credits})
    films.push_back(std::async(std::launch::async, film, folder));
  // get() rethrows what a film threw. The destructors of the other futures then wait for their
  // films, so the error is printed after those have ended.
  for (std::future<void>& film : films) film.get();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}

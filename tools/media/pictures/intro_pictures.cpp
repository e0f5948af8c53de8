/*
 * Paints one title card per language, three centred lines between two ornamental rules, and saves
 * it under the language's code.
 */
#include "media/pictures/intro_pictures.h"

#include <array>

#include "media/kit/canvas.h"

namespace media {
namespace {

Canvas Card(const std::array<std::string_view, 3>& lines) {
  Canvas canvas(960, 540);
  canvas.Gradient(Rgb(0x141A3A), Rgb(0x3A3058));
  for (const float y : {80.0f, 460.0f}) {
    canvas.Line({{200, y}, {450, y}}, 3, Rgb(0xD9A94A));
    canvas.Line({{510, y}, {760, y}}, 3, Rgb(0xD9A94A));
    canvas.Circle({480, y}, 8, Rgb(0xD9A94A));
  }
  // The lines fall at 170, 270 and 370, which leaves 90 to the rules at 80 and 460. A fourth line
  // would run into the lower one.
  float y = 170;
  for (const std::string_view line : lines) {
    canvas.Text(line, {480, y}, 60, Rgb(0xFFF3DC));
    y += 100;
  }
  return canvas;
}

}  // namespace

void MakeIntroPictures(const std::filesystem::path& folder) {
  Card({"You cannot leave your chair.", "Lirra can.", "Show her the way."}).Save(folder / "Intro" / "en.png");
  Card({"あなたは椅子から動けない。", "でも、リラは歩ける。", "道を示してあげて。"})
      .Save(folder / "Intro" / "ja.png");
}

}  // namespace media

/*
 * Draws the instruction pages as simple diagrams and saves each as a PNG. The page painters share
 * two building blocks, a person in a headset and a two-headed arrow, and work in Sketch's 120 by
 * 90 units.
 */
#include "media/pictures/instruction_pictures.h"

#include "media/pictures/sketch.h"

namespace media {
namespace {

constexpr uint32_t Paper = 0xF0E2C4;
constexpr uint32_t Skin = 0xE8B890;
constexpr uint32_t Ink = 0x4A3630;
constexpr uint32_t Accent = 0xC8463C;

void HeadInHeadset(Sketch& sketch, const Vector2& center) {
  sketch.Box(center + Vector2(-17, 15), {34, 18}, 0x587898, 7);
  sketch.Disc(center, 14, Skin);
  sketch.Box(center + Vector2(-14, -8), {28, 12}, Ink, 4);
}

// The ends must differ, or normalizing divides by zero. For (11, 30) to (11, 60), along is (0, 4)
// and across is (4, 0), so the first head has its barbs at (15, 34) and (7, 34).
void DoubleArrow(Sketch& sketch, const Vector2& from, const Vector2& to) {
  const Vector2 along = glm::normalize(to - from) * 4.0f;
  const Vector2 across(along.y, -along.x);
  sketch.Line({from, to}, 2, Accent);
  sketch.Line({from + along + across, from, from + along - across}, 2, Accent);
  sketch.Line({to - along + across, to, to - along - across}, 2, Accent);
}

void Point(Sketch& sketch) {
  sketch.Line({{88, 66}, {96, 40}}, 2.5f, 0x44444C);
  sketch.Disc({96, 38}, 6, 0x3C78B4);
  sketch.Box({77, 63}, {22, 14}, 0x5A5A64, 2);
  sketch.Disc({92, 39}, 7, Accent, 0.3f);
  sketch.Line({{36, 42}, {92, 39}}, 1.8f, Accent);
  // Drawn last so that the head covers the start of the pointing line.
  HeadInHeadset(sketch, {26, 44});
}

void Answer(Sketch& sketch) {
  HeadInHeadset(sketch, {34, 46});
  DoubleArrow(sketch, {11, 30}, {11, 60});
  HeadInHeadset(sketch, {88, 46});
  DoubleArrow(sketch, {72, 22}, {104, 22});
}

void Call(Sketch& sketch) {
  // The side mirrors the arm about x = 60: the hands are at 24 and 96.
  for (const float side : {-1.0f, 1.0f}) {
    sketch.Line({{60 + 12 * side, 56}, {60 + 28 * side, 64}, {60 + 35 * side, 46}}, 7, 0x587898);
    sketch.Disc({60 + 36 * side, 42}, 6, Skin);
    DoubleArrow(sketch, {60 + 50 * side, 28}, {60 + 50 * side, 56});
  }
  HeadInHeadset(sketch, {60, 36});
}

void Leave(Sketch& sketch) {
  sketch.Box({62, 14}, {36, 64}, 0x5C3A24, 2);
  sketch.Box({66, 18}, {28, 60}, 0xFFF4C0);
  sketch.Shape({{94, 18}, {110, 10}, {110, 85}, {94, 78}}, 0x7A4E2C);
  sketch.Line({{16, 48}, {52, 48}}, 3, Accent);
  sketch.Line({{43, 39}, {52, 48}, {43, 57}}, 3, Accent);
}

}  // namespace

void MakeInstructionPictures(const std::filesystem::path& folder) {
  const std::pair<const char*, void (*)(Sketch&)> pages[] = {
      {"Point.png", Point}, {"Answer.png", Answer}, {"Call.png", Call}, {"Leave.png", Leave}};
  for (const auto& [name, paint] : pages) {
    // A new canvas for each page, at 384 / 120 = 3.2 pixels to a unit, which makes the 90 units of
    // height fill 288 exactly.
    Canvas canvas(384, 288, Rgb(Paper));
    Sketch sketch(canvas, {0, 0}, 384);
    paint(sketch);
    canvas.Save(folder / "Instructions" / name);
  }
}

}  // namespace media

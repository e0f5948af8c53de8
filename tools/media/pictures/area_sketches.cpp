/*
 * Draws a small scene for each area of the game from flat shapes, in Sketch's units of 120 by 90.
 * PaintAreaSketch looks the area up in a table of painters, wraps the canvas in a Sketch and runs
 * the match. The painters keep no state, and their calls run from back to front, so reordering
 * them changes what is hidden.
 */
#include "media/pictures/area_sketches.h"

#include "media/pictures/sketch.h"

namespace media {
namespace {

void Hall(Sketch& sketch) {
  sketch.Backdrop(0xD9B98A, 0x8A5A36);
  for (const float x : {12.0f, 86.0f}) {
    sketch.Box({x, 24}, {22, 42}, 0x5C3A24, 1);
    sketch.Disc({x + 17, 47}, 1.5f, 0xF2C860);
  }
  sketch.Box({50, 14}, {20, 15}, 0x7A4E2C);
  sketch.Box({52, 16}, {16, 11}, 0x8FB8C8);
  for (const auto& [x, color] : {std::pair(47.0f, 0xC8463Cu), std::pair(73.0f, 0x3C78B4u)}) {
    // The top shifts by a third of the distance from the middle, so the levers lean apart: from x
    // 47 to about 42.7, and from 73 to about 77.3.
    sketch.Line({{x, 70}, {x + (x - 60) / 3, 50}}, 2, 0x44444C);
    sketch.Disc({x + (x - 60) / 3, 49}, 4, color);
    sketch.Box({x - 7, 68}, {14, 11}, 0x5A5A64, 2);
  }
}

void Gallery(Sketch& sketch) {
  sketch.Backdrop(0x2E3550, 0x464A64);
  sketch.Line({{12, 56}, {44, 56}, {44, 22}, {80, 22}, {102, 46}}, 1.6f, 0xFFE9A0);
  sketch.Box({5, 50}, {11, 20}, 0xB08A48, 2);
  // This bar and the next lie across the two bends of the beam, near (44, 56) and (44, 22). Move
  // them together with the beam's points.
  sketch.Line({{38, 63}, {52, 49}}, 2.5f, 0xC8E4F0);
  sketch.Line({{36, 29}, {50, 15}}, 2.5f, 0xC8E4F0);
  sketch.Shape({{80, 11}, {90, 30}, {70, 30}}, 0x9AD8E8, 0.8f);
  sketch.Disc({102, 46}, 11, 0xFFE9A0, 0.2f);
  sketch.Disc({102, 46}, 5, 0xFFD060);
}

void Workshop(Sketch& sketch) {
  sketch.Backdrop(0xB8926A, 0x6A4A34);
  for (float x = 8; x < 116; x += 10) sketch.Line({{x, 72}, {x - 3, 80}}, 2, 0x3E2A1C);
  sketch.Line({{2, 74}, {118, 74}}, 1.5f, 0xC8C8D0);
  sketch.Box({74, 35}, {7, 16}, 0x30343C, 1);
  sketch.Box({50, 48}, {38, 17}, 0x2E7A5A, 4);
  sketch.Box({32, 36}, {22, 29}, 0xB83C32, 2);
  sketch.Box({37, 41}, {12, 10}, 0xF4E6C0, 1);
  // The wheels reach down to 67 + 6 = 73, just onto the rail at 74.
  for (const float x : {43.0f, 63.0f, 79.0f}) sketch.Disc({x, 67}, 6, 0x24242C);
  for (int puff = 0; puff < 3; ++puff) {
    const auto step = static_cast<float>(puff);
    // The puffs drift up and to the left as they grow: radius 4 at (76, 27), 5.5 at (65, 21) and 7
    // at (54, 15).
    sketch.Disc({76 - 11 * step, 27 - 6 * step}, 4 + 1.5f * step, 0xFFFFFF, 0.75f);
  }
}

void Stage(Sketch& sketch) {
  sketch.Backdrop(0x241C30, 0x5A3C2C);
  sketch.Shape({{54, 0}, {66, 0}, {88, 78}, {32, 78}}, 0xFFF0C0, 0.14f);
  sketch.Shape({{60, 34}, {73, 72}, {66, 68}, {60, 73}, {54, 68}, {47, 72}}, 0x7864A8);
  sketch.Disc({60, 35}, 8, 0x7864A8);
  for (const float x : {57.0f, 63.0f}) sketch.Disc({x, 35}, 1.3f, 0xFFFFFF);
  sketch.Shape({{0, 0}, {30, 0}, {22, 30}, {9, 48}, {15, 70}, {0, 70}}, 0x9C2430);
  // The mirror image of the other curtain about x = 60, so a corner at 22 becomes 98. Change both
  // together.
  sketch.Shape({{120, 0}, {90, 0}, {98, 30}, {111, 48}, {105, 70}, {120, 70}}, 0x9C2430);
  sketch.Box({0, 0}, {120, 8}, 0x7C1824);
}

void Parlour(Sketch& sketch) {
  sketch.Backdrop(0x4C7058, 0x4C7058);
  sketch.Box({30, 6}, {60, 78}, 0xE8CC94, 2);
  for (const float x : {51.0f, 69.0f}) sketch.Line({{x, 9}, {x, 81}}, 0.7f, 0x7A5230);
  for (const float y : {27.0f, 45.0f, 63.0f}) sketch.Line({{33, y}, {87, y}}, 0.7f, 0x7A5230);
  // Centres of cells in a grid of three columns and four rows, 18 apart, with x from 42 to 78 and
  // y from 18 to 72. A tile 14 wide leaves a gap of 2 to the lines on either side.
  const std::pair<Vector2, uint32_t> pieces[] = {{{60, 72}, 0xD86848}, {{60, 54}, 0xE8B830},
                                                 {{42, 72}, 0x8878B8}, {{60, 18}, 0xD86848},
                                                 {{78, 36}, 0x68A878}, {{42, 18}, 0x8878B8}};
  for (const auto& [center, color] : pieces) {
    sketch.Box(center - Vector2(7, 7), {14, 14}, 0xFFF6E0, 2.5f);
    sketch.Disc(center, 4.5f, color);
  }
}

void Garden(Sketch& sketch) {
  sketch.Backdrop(0x9CD0EC, 0x78B058);
  sketch.Disc({98, 18}, 14, 0xFFF4C0, 0.35f);
  sketch.Disc({98, 18}, 8, 0xFFEEA0);
  sketch.Box({29, 42}, {6, 30}, 0x6C4828, 1);
  for (const Vector2& center : {Vector2(32, 28), Vector2(21, 39), Vector2(43, 39)}) {
    sketch.Disc(center, 13, 0x4C9048);
  }
  for (int flower = 0; flower < 14; ++flower) {
    // 13 is the index of the last flower, so it must change along with the count of 14.
    const Vector2 center(6 + 108 * Share(flower, 13), 71 + 15 * Scatter(flower));
    sketch.Disc(center, 2, flower % 2 == 0 ? 0xF8A8C0 : 0xFFFFFF);
  }
}

void EmptySlot(Sketch& sketch) {
  sketch.Backdrop(0x4A3C38, 0x4A3C38);
  sketch.Disc({60, 36}, 17, 0xFFFFFF, 0.05f);
  sketch.Line({{60, 27}, {60, 45}}, 3, 0xD8C4A0);
  sketch.Line({{51, 36}, {69, 36}}, 3, 0xD8C4A0);
}

}  // namespace

// The height follows from the width, as three quarters of it. Names must match exactly, including
// case; an area without an entry in the table is drawn as an empty slot, with no error.
void PaintAreaSketch(Canvas& canvas, std::string_view area, const Vector2& corner, float width) {
  static constexpr std::pair<std::string_view, void (*)(Sketch&)> Painters[] = {
      {"Hall", Hall},   {"Gallery", Gallery}, {"Workshop", Workshop},
      {"Stage", Stage}, {"Parlour", Parlour}, {"Garden", Garden}};
  Sketch sketch(canvas, corner, width);
  for (const auto& [name, paint] : Painters) {
    if (name == area) return paint(sketch);
  }
  EmptySlot(sketch);
}

}  // namespace media

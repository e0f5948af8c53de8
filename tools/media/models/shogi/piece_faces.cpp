// From the seat a piece is some fifty pixels wide, so each animal has a ground colour and an outline of its
// own.

#include "media/models/shogi/piece_faces.h"

namespace media {
namespace {

constexpr uint32_t Ink = 0x2E211C, White = 0xFFFAF0, Yellow = 0xFFD23F, Beak = 0xF07F22;

/// Paints about the middle of a face, and can mirror a shape to the other side.
struct Brush {
  // Positions are pixels from Middle, with y growing downwards. Later shapes cover earlier ones,
  // so the painters below work from back to front.
  void Oval(Vector2 at, Vector2 radii, uint32_t color) const {
    Target.Ellipse(Middle + at, radii, Rgb(color));
  }
  void Dot(Vector2 at, float radius, uint32_t color) const { Oval(at, {radius, radius}, color); }
  void Pair(Vector2 at, Vector2 radii, uint32_t color) const {
    Oval(at, radii, color);
    Oval({-at.x, at.y}, radii, color);
  }
  void Stroke(std::vector<Vector2> points, float width, uint32_t color) const {
    Target.Line(Placed(std::move(points)), width, Rgb(color));
  }
  void Patch(std::vector<Vector2> corners, uint32_t color) const {
    Target.Polygon(Placed(std::move(corners)), Rgb(color));
  }
  // Takes its own copy of the points, so shifting them leaves the caller's shape as it was.
  std::vector<Vector2> Placed(std::vector<Vector2> points) const {
    for (Vector2& point : points) point += Middle;
    return points;
  }

  // Held by reference: the const methods can still paint on it, and it must outlive the brush.
  Canvas& Target;
  Vector2 Middle;
};

void PaintLion(const Brush& brush) {
  constexpr int Tufts = 12;
  for (int i = 0; i < Tufts; ++i) {
    // Dividing by RadToDeg turns degrees into the radians that std::sin and std::cos expect. The
    // tufts sit 30 degrees apart, about 29 pixels between centres, so discs of radius 21 merge
    // into one mane.
    const float angle = 360.0f / Tufts * static_cast<float>(i) / engine::RadToDeg;
    brush.Dot(Vector2(std::sin(angle), std::cos(angle)) * 56.0f, 21, 0xF29A2E);
  }
  // The ears go between mane and head, so that the head covers their inner parts.
  brush.Pair({34, -38}, {14, 14}, 0xFFE08A);
  brush.Dot({0, 0}, 50, 0xFFE08A);
  brush.Pair({20, -10}, {7, 9}, Ink);
  brush.Pair({11, 22}, {15, 13}, White);
  brush.Patch({{-12, 5}, {12, 5}, {0, 21}}, Ink);
}

void PaintElephant(const Brush& brush) {
  brush.Pair({55, -4}, {38, 50}, 0xC3CBD8);
  brush.Pair({58, -2}, {23, 34}, 0xF3BFC4);
  brush.Oval({0, -16}, {45, 46}, 0xE9EDF3);
  for (const float side : {-1.0f, 1.0f}) brush.Stroke({{24 * side, 18}, {32 * side, 42}}, 10, White);
  // In the head's own colour, so that the trunk grows out of it without an edge.
  brush.Stroke({{0, 10}, {0, 56}, {6, 74}, {22, 80}, {34, 70}}, 27, 0xE9EDF3);
  brush.Pair({20, -18}, {7, 9}, Ink);
}

void PaintGiraffe(const Brush& brush) {
  constexpr uint32_t Brown = 0x9A5522;
  brush.Patch({{-8, -24}, {30, -30}, {62, 74}, {4, 74}}, Yellow);
  // Horns before the head, which then hides their lower ends.
  for (const float x : {-4.0f, 18.0f}) {
    brush.Stroke({{x, -46}, {x + 2, -72}}, 9, Yellow);
    brush.Dot({x + 2, -74}, 9, Brown);
  }
  brush.Oval({44, -48}, {20, 10}, Yellow);
  brush.Oval({-2, -30}, {38, 28}, Yellow);
  brush.Oval({-42, -20}, {27, 22}, 0xFFEDB8);
  brush.Dot({-54, -24}, 4, Brown);
  brush.Oval({-4, -36}, {7, 9}, Ink);
  for (const Vector2& spot : {Vector2(22, 6), Vector2(16, 36), Vector2(40, 34), Vector2(34, 60)})
    brush.Dot(spot, 10, Brown);
}

void PaintChick(const Brush& brush) {
  brush.Stroke({{-12, -70}, {0, -52}, {12, -72}}, 9, Yellow);
  // The body, painted next, covers the inner part of the wings and leaves just their tips.
  brush.Pair({60, 16}, {18, 24}, 0xF5B82A);
  brush.Dot({0, 2}, 60, Yellow);
  brush.Pair({24, -16}, {8, 10}, Ink);
  brush.Patch({{-17, 2}, {0, -8}, {17, 2}, {0, 20}}, Beak);
  // It still sits in half of its shell.
  brush.Patch({{-64, 30},
               {-42, 48},
               {-22, 32},
               {0, 50},
               {22, 32},
               {42, 48},
               {64, 30},
               {56, 66},
               {30, 88},
               {-30, 88},
               {-56, 66}},
              White);
}

void PaintHen(const Brush& brush) {
  constexpr uint32_t Comb = 0xE8392F;
  brush.Pair({22, -52}, {15, 19}, Comb);
  brush.Oval({0, -60}, {16, 22}, Comb);
  brush.Oval({0, 38}, {72, 42}, White);
  brush.Dot({0, -6}, 48, White);
  brush.Pair({21, -16}, {7, 9}, Ink);
  // The wattles come before the beak, which overlaps their upper ends.
  brush.Pair({8, 28}, {9, 16}, Comb);
  brush.Patch({{-16, 2}, {0, -8}, {16, 2}, {0, 20}}, Beak);
}

// Steps needs nine characters, since PaintFace reads indices 0 to 8. The fifth is the piece's own
// cell and must stay blank.
struct Look {
  uint32_t Ground;
  void (*Paint)(const Brush&);
  std::string_view Steps;  ///< The cells around it, row by row from the front; x where it can go.
};

// In the order of Animal, whose value is the index. A new animal needs its entry at the same
// place, or Looks.at throws or picks another's look.
constexpr std::array<Look, 5> Looks{{
    {0xB02E2A, PaintLion, "xxxx xxxx"},
    {0x2B66B0, PaintElephant, "x x   x x"},
    {0x2A7D46, PaintGiraffe, " x x x x "},
    {0x7A4AA0, PaintChick, " x       "},
    {0x33234E, PaintHen, "xxxx x x "},
}};

void PaintArrow(const Brush& brush, Vector2 step) {
  // The outline comes to a point in front, so there the corners lie nearer than the middle.
  const float front = step.x == 0 ? 128 : 90;
  // Straight ahead the tip is at (0, -128), which is 12 pixels from the top edge since the middle
  // is at y = 140; diagonally ahead it is at (116, -90).
  const Vector2 tip(step.x * (step.y == 0 ? 122 : 116), step.y < 0 ? -front : step.y * 110);
  // Normalizing gives diagonal arrows the same size as straight ones. A step of (0, 0) has no
  // direction and must not get here.
  const Vector2 along = glm::normalize(step), across(-along.y, along.x), base = tip - along * 30.0f;
  brush.Patch({tip, base + across * 24.0f, base - across * 24.0f}, White);
}

}  // namespace

void PaintFace(Canvas& canvas, Animal animal, float left) {
  const Look& look = Looks.at(static_cast<size_t>(animal));
  canvas.Rectangle({left, 0}, Vector2(FaceSize), Rgb(look.Ground));
  // The middle is 12 pixels below that of the square, which leaves more room in front.
  const Brush brush{canvas, {left + FaceSize / 2.0f, 140}};
  look.Paint(brush);
  for (int i = 0; i < 9; ++i) {
    // Index 1 becomes (0, -1), straight ahead, and index 5 becomes (1, 0), to the right.
    if (look.Steps[i] == 'x') PaintArrow(brush, Vector2(i % 3 - 1, i / 3 - 1));
  }
}

}  // namespace media

/*
 * Builds the cut-outs that movies are put together from: sky, hills, glowing discs, lettering and
 * a small figure. Each function hands a painting callback to Sprite, which runs it at once and
 * keeps the pixels. Within a callback the order of calls is the depth order, with later shapes
 * covering earlier ones.
 */
#include "media/movies/scenery.h"

namespace media {
namespace {

void PaintRidge(Canvas& canvas, float height, float phase, std::uint32_t color) {
  canvas.Fill([=, paint = Rgb(color)](const Vector2& point) {
    const float ridge = height + 14 * Sin(point.x * 0.6f + phase) + 5 * Sin(point.x * 1.7f + 2 * phase);
    // Opacity is the depth below the ridge line in pixels, clamped to 1, which gives a soft edge
    // one pixel high. The two waves move the line at most 19 from its height.
    return Vector4(Vector3(paint), Clamp01(point.y - ridge));
  });
}

}  // namespace

Sprite Sky(std::uint32_t top, std::uint32_t bottom, int stars) {
  return {Screen::Width, Screen::Height, [=](Canvas& canvas) {
            canvas.Gradient(Rgb(top), Rgb(bottom));
            for (int star = 0; star < stars; ++star) {
              // Each star takes three Scatter arguments of its own, for x, y and radius: star 2
              // uses 6, 7 and 8.
              const Vector2 place(Scatter(3 * star) * Screen::Width, Scatter(3 * star + 1) * 250);
              canvas.Circle(place, 0.6f + Scatter(3 * star + 2), Rgb(0xFFF4D8, 0.7f));
            }
          }};
}

Sprite Hills(std::uint32_t far, std::uint32_t near) {
  return {Screen::Width, 150, [=](Canvas& canvas) {
            PaintRidge(canvas, 62, 20, far);
            canvas.Rectangle({478, 52}, {64, 60}, Rgb(near));
            canvas.Rectangle({524, 24}, {9, 24}, Rgb(near));
            canvas.Polygon({{468, 55}, {510, 20}, {552, 55}}, Rgb(near));
            for (float x : {489.0f, 518.0f}) canvas.Rectangle({x, 63}, {13, 17}, Rgb(0xFFD98A), 2);
            // Painted last to bury the foot of the house. Its crest can rise to 104 - 19 = 85, so
            // the windows, which end at 80, stay visible.
            PaintRidge(canvas, 104, 340, near);
          }};
}

Sprite Glow(int size, std::uint32_t color) {
  const float radius = static_cast<float>(size) / 2;
  return {size, size, [=](Canvas& canvas) {
            canvas.Fill([=, paint = Rgb(color)](const Vector2& point) {
              // Distance is 0 in the middle and 1 at the rim, so the glow keeps its proportions at
              // any size.
              const float distance = Length(point - radius) / radius;
              return Vector4(Vector3(paint),
                             Clamp01(Ramp(0.32f, 0.26f, distance) + 0.6f * Square(Ramp(1, 0, distance))));
            });
          }};
}

// The text is captured as a view, which suffices because painting ends before this returns. A
// height of 40 gives a sprite 60 high with the text placed at y 30.
Sprite Words(std::string_view text, int height, std::uint32_t color) {
  const auto size = static_cast<float>(height);
  return {Screen::Width, height * 3 / 2,
          [=](Canvas& canvas) { canvas.Text(text, {Screen::Middle.x, size * 0.75f}, size, Rgb(color)); }};
}

Sprite Girl() {
  return {40, 72, [](Canvas& canvas) {
            for (float x : {16.0f, 24.0f}) canvas.Line({{x, 52}, {x, 69}}, 4, Rgb(0x4A3426));
            canvas.Ellipse({17, 19}, {10, 14}, Rgb(0x8A5230));
            canvas.Polygon({{16, 24}, {24, 24}, {34, 56}, {6, 56}}, Rgb(0xFFF8EC));
            canvas.Circle({22, 16}, 7, Rgb(0xF6CFAE));
            canvas.Ellipse({20, 10}, {9, 5}, Rgb(0x8A5230));
            for (float x : {7.0f, 14.0f}) canvas.Circle({x, 14 - x * 0.6f}, 4, Rgb(0xD8404C));
          }};
}

}  // namespace media

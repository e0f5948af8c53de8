/*
 * Paints two pictures from back to front, each shape covering what lies under it, so the order of
 * the calls is the order of depth. Positions are in hundredths of the width and multiplied by
 * `unit`, which keeps the composition the same at any size.
 */
#include "media/kit/paintings.h"

namespace media {
namespace {

/// Fills everything below a wave. Its measures are in hundredths of the picture's width.
void Ridge(Canvas& canvas, float unit, float level, float height, float length, float shift, uint32_t color) {
  const Vector4 paint = Rgb(color);
  canvas.Fill([=](const Vector2& point) {
    // y grows downwards, so a smaller level stands higher. With a unit of 2, a level of 41 and a
    // height of 5, the edge swings between 72 and 92. The clamp blends the colour in over the
    // first pixel below it.
    const float edge = (level + height * Sin(360 * point.x / unit / length + shift)) * unit;
    return Vector4(Vector3(paint), Clamp01(point.y - edge));
  });
}

std::vector<Vector2> Scaled(std::vector<Vector2> points, float unit) {
  for (Vector2& point : points) point *= unit;
  return points;
}

}  // namespace

Canvas PaintLandscape(int width) {
  const float unit = Share(width, 100);
  Canvas canvas(width, width * 3 / 4);
  canvas.Gradient(Rgb(0x6FA8D8), Rgb(0xFFD08A));
  canvas.Circle(Vector2(70, 30) * unit, 14 * unit, Rgb(0xFFF0C0, 0.3f));
  canvas.Circle(Vector2(70, 30) * unit, 8 * unit, Rgb(0xFFF4D0));
  for (const Vector2& cloud : {Vector2(20, 14), Vector2(28, 17), Vector2(52, 9)}) {
    canvas.Ellipse(cloud * unit, Vector2(10, 2.6f) * unit, Rgb(0xFFFFFF, 0.75f));
  }
  Ridge(canvas, unit, 41, 5, 70, 140, 0x8FA6A8);
  Ridge(canvas, unit, 50, 4, 110, 200, 0x7FAA5E);
  canvas.Rectangle(Vector2(22, 40) * unit, Vector2(13, 9) * unit, Rgb(0xFAF0DC));
  canvas.Polygon(Scaled({{20, 40.5f}, {28.5f, 33}, {37, 40.5f}}, unit), Rgb(0xC2503E));
  canvas.Rectangle(Vector2(27, 43.5f) * unit, Vector2(3, 5.5f) * unit, Rgb(0x6B4630));
  Ridge(canvas, unit, 61, 4, 130, 20, 0x578A48);
  canvas.Line(Scaled({{80, 62}, {80, 48}}, unit), 2 * unit, Rgb(0x5A3A28));
  canvas.Ellipse(Vector2(80, 45) * unit, Vector2(8, 9) * unit, Rgb(0x3D6E3E));
  for (int flower = 0; flower < 24; ++flower) {
    // Separate arguments for x and y, 0 to 23 and 50 to 73, keep the flowers from falling on one
    // slanting line.
    canvas.Circle(Vector2(100 * Scatter(flower), 66 + 8 * Scatter(flower + 50)) * unit, 0.7f * unit,
                  Rgb(flower % 2 == 0 ? 0xFFF4E0 : 0xF5B83A));
  }
  return canvas;
}

Canvas PaintSeascape(int width) {
  const float unit = Share(width, 100);
  Canvas canvas(width, width * 3 / 4);
  canvas.Gradient(Rgb(0x1E2A58), Rgb(0x8A7FB0));
  for (int star = 0; star < 40; ++star) {
    canvas.Circle(Vector2(100 * Scatter(star), 38 * Scatter(star + 80)) * unit, 0.35f * unit, Rgb(0xFFF8E0));
  }
  canvas.Circle(Vector2(24, 19) * unit, 8 * unit, Rgb(0xFFF2C8));
  Ridge(canvas, unit, 49, 0.6f, 14, 0, 0x3F6485);
  canvas.Polygon(Scaled({{62, 20}, {62, 50}, {44, 50}}, unit), Rgb(0xFAF0DC));
  canvas.Polygon(Scaled({{64, 26}, {76, 50}, {64, 50}}, unit), Rgb(0xE8B890));
  canvas.Polygon(Scaled({{43, 52}, {80, 52}, {73, 60}, {49, 60}}, unit), Rgb(0xB8423C));
  // The hull reaches down to 60, and this nearer wave, whose edge lies between 57 and 59, hides
  // its bottom and so sets the boat in the water.
  Ridge(canvas, unit, 58, 1, 20, 90, 0x2F5075);
  Ridge(canvas, unit, 67, 1.4f, 28, 200, 0x233C60);
  return canvas;
}

}  // namespace media

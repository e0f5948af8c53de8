/*
 * Translates drawing calls from a fixed 120 by 90 grid to canvas pixels, so that one drawing works
 * at any place and size. Positions go through At, which scales and shifts them; lengths such as
 * radii and line widths are scaled alone.
 */
#pragma once

#include "media/kit/canvas.h"

namespace media {

/// Paints on part of a canvas, in units that make the part 120 wide and 90 high.
class Sketch {
 public:
  Sketch(Canvas& canvas, const Vector2& corner, float width)
      : Canvas_(canvas), Corner_(corner), Scale_(width / 120) {}

  void Box(const Vector2& corner, const Vector2& size, uint32_t color, float rounding = 0) {
    Canvas_.Rectangle(At(corner), size * Scale_, Rgb(color), rounding * Scale_);
  }
  void Disc(const Vector2& center, float radius, uint32_t color, float alpha = 1) {
    Canvas_.Circle(At(center), radius * Scale_, Rgb(color, alpha));
  }
  void Line(std::vector<Vector2> points, float width, uint32_t color) {
    Canvas_.Line(At(std::move(points)), width * Scale_, Rgb(color));
  }
  void Shape(std::vector<Vector2> corners, uint32_t color, float alpha = 1) {
    Canvas_.Polygon(At(std::move(corners)), Rgb(color, alpha));
  }
  void Backdrop(uint32_t wall, uint32_t floor) {
    Box({0, 0}, {120, 90}, wall);
    Box({0, 66}, {120, 24}, floor);
  }

 private:
  // With a width of 384 and a corner at (10, 20), the point (60, 45) lands at (202, 164).
  Vector2 At(const Vector2& point) const { return Corner_ + point * Scale_; }
  std::vector<Vector2> At(std::vector<Vector2> points) const {
    for (Vector2& point : points) point = At(point);
    return points;
  }

  // Held by reference, so the canvas must outlive the sketch.
  Canvas& Canvas_;
  Vector2 Corner_;
  float Scale_;
};

}  // namespace media

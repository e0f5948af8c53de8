#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "media/kit/geometry.h"

namespace media {

/// A picture to paint on, with smooth edges. Points are in pixels from the top left corner, and
/// colours are linear, as `Rgb` makes them.
class Canvas {
 public:
  Canvas(int width, int height, const Vector4& background = {0, 0, 0, 0});

  /// Paints `color(pixel centre)` over the whole picture.
  void Fill(const std::function<Vector4(const Vector2&)>& color);
  void Gradient(const Vector4& top, const Vector4& bottom);
  void Rectangle(const Vector2& corner, const Vector2& size, const Vector4& color, float rounding = 0);
  void Ellipse(const Vector2& center, const Vector2& radii, const Vector4& color);
  void Circle(const Vector2& center, float radius, const Vector4& color) {
    Ellipse(center, {radius, radius}, color);
  }
  /// A line with round ends through all the points.
  void Line(const std::vector<Vector2>& points, float width, const Vector4& color);
  /// Any outline that does not cross itself.
  void Polygon(const std::vector<Vector2>& corners, const Vector4& color);
  /// One line of UTF-8 text. `anchor` is where `position` lies along it: 0 at the start, 1 at the
  /// end. Vertically the text is centred.
  void Text(std::string_view text, const Vector2& position, float height, const Vector4& color,
            float anchor = 0.5f);

  /// sRGB with alpha, top row first.
  std::vector<uint8_t> ToBytes() const;
  std::vector<uint8_t> EncodePng() const;
  /// Creates the folder if need be. Throws when the file cannot be written.
  void Save(const std::filesystem::path& path) const;

 private:
  /// Paints where `distance` is negative, looking only between the corners `low` and `high`.
  void Shape(const Vector2& low, const Vector2& high, const Vector4& color,
             const std::function<float(const Vector2&)>& distance);
  void Blend(int x, int y, const Vector4& color, float coverage);

  int Width_;
  int Height_;
  std::vector<Vector4> Pixels_;
};

}  // namespace media

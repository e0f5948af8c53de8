/*
 * Paints smooth-edged shapes into an array of linear colours and turns it into a PNG. Each outline
 * method hands `Shape` a box and a function that gives the signed distance to the edge, negative
 * inside; `Shape` makes coverage of it, and `Blend` lays the colour over what is there, so later
 * calls cover earlier ones. Colours stay linear until `ToBytes`, on which `EncodePng` and then
 * `Save` build.
 */
#include "media/kit/canvas.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <limits>
#include <stdexcept>

namespace media {
namespace {

// The nearest point of each segment is found by projection, held to its ends: from (0, 0) to (10,
// 0), the point (13, 4) projects to 1.3, is held at 1 and lies 5 away.
float DistanceToLine(const std::vector<Vector2>& points, const Vector2& point) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vector2 segment = points[i] - points[i - 1], offset = point - points[i - 1];
    const float along = Clamp01(dot(offset, segment) / std::max(dot(segment, segment), 1e-6f));
    nearest = std::min(nearest, length(offset - segment * along));
  }
  return nearest;
}

// Counts the edges to the right of the point: an odd count is inside. `loop` must end with its
// first corner. Comparing both ends with `>` counts a shared corner once and skips level edges, so
// `b.y - a.y` is never 0 in the division.
bool Encloses(const std::vector<Vector2>& loop, const Vector2& point) {
  bool inside = false;
  for (size_t i = 1; i < loop.size(); ++i) {
    const Vector2 &a = loop[i - 1], &b = loop[i];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

std::pair<Vector2, Vector2> Bounds(const std::vector<Vector2>& points, float margin) {
  Vector2 low = points.front(), high = low;
  for (const Vector2& point : points) {
    low = min(low, point);
    high = max(high, point);
  }
  return {low - margin, high + margin};
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

uint8_t ToSrgbByte(float linear) { return ToByte(engine::LinearToSrgb(linear)); }

}  // namespace

Canvas::Canvas(int width, int height, const Vector4& background)
    : Width_(width), Height_(height), Pixels_(static_cast<size_t>(width) * height, background) {}

void Canvas::Fill(const std::function<Vector4(const Vector2&)>& color) {
  for (int y = 0; y < Height_; ++y) {
    for (int x = 0; x < Width_; ++x) Blend(x, y, color(Vector2(x, y) + 0.5f), 1);
  }
}

void Canvas::Gradient(const Vector4& top, const Vector4& bottom) {
  Fill([&](const Vector2& point) { return Lerp(top, bottom, point.y / static_cast<float>(Height_)); });
}

void Canvas::Rectangle(const Vector2& corner, const Vector2& size, const Vector4& color, float rounding) {
  Shape(corner, corner + size, color, [&](const Vector2& point) {
    // `beyond` is measured from the box shrunk by `rounding`. With size 10 by 10 and rounding 2,
    // the middle of the right edge gives (2, -3), so 2 + 0 - 2 = 0; the centre gives (-3, -3), so
    // -5.
    const Vector2 beyond = abs(point - corner - size / 2.0f) - size / 2.0f + rounding;
    return length(max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
  });
}

void Canvas::Ellipse(const Vector2& center, const Vector2& radii, const Vector4& color) {
  Shape(center - radii, center + radii, color, [&](const Vector2& point) {
    const Vector2 scaled = (point - center) / radii;
    // A first-order estimate of the distance, exact for circles: radius 10 at 12 from the centre
    // gives 1.2 * 0.2 / 0.12 = 2. The centre itself would be 0 / 0, so it simply counts as inside.
    return length(scaled) < 1e-3f ? -1 : length(scaled) * (length(scaled) - 1) / length(scaled / radii);
  });
}

void Canvas::Line(const std::vector<Vector2>& points, float width, const Vector4& color) {
  const auto [low, high] = Bounds(points, width / 2);
  Shape(low, high, color, [&](const Vector2& point) { return DistanceToLine(points, point) - width / 2; });
}

void Canvas::Polygon(const std::vector<Vector2>& corners, const Vector4& color) {
  std::vector<Vector2> loop = corners;
  loop.push_back(corners.front());
  const auto [low, high] = Bounds(loop, 0);
  Shape(low, high, color, [&](const Vector2& point) {
    return DistanceToLine(loop, point) * (Encloses(loop, point) ? -1.0f : 1.0f);
  });
}

std::vector<uint8_t> Canvas::ToBytes() const {
  std::vector<uint8_t> bytes;
  for (const Vector4& pixel : Pixels_) {
    bytes.insert(bytes.end(),
                 {ToSrgbByte(pixel.x), ToSrgbByte(pixel.y), ToSrgbByte(pixel.z), ToByte(pixel.w)});
  }
  return bytes;
}

std::vector<uint8_t> Canvas::EncodePng() const {
  std::vector<uint8_t> png;
  const auto keep = [](void* target, void* data, int size) {
    static_cast<std::vector<uint8_t>*>(target)->assign(static_cast<uint8_t*>(data),
                                                       static_cast<uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(keep, &png, Width_, Height_, 4, ToBytes().data(), Width_ * 4)) {
    throw std::runtime_error("cannot encode a picture");
  }
  return png;
}

void Canvas::Save(const std::filesystem::path& path) const {
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> png = EncodePng();
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Flushing here brings out a failed open or write, which the destructor would swallow.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void Canvas::Shape(const Vector2& low, const Vector2& high, const Vector4& color,
                   const std::function<float(const Vector2&)>& distance) {
  // The margin makes up for the cut-off fractions and the soft half pixel outside the edge;
  // `Blend` drops what falls off the picture.
  for (int y = static_cast<int>(low.y) - 2; y < static_cast<int>(high.y) + 3; ++y) {
    for (int x = static_cast<int>(low.x) - 2; x < static_cast<int>(high.x) + 3; ++x) {
      // An edge through the pixel's centre covers half of it; half a pixel further in or out gives
      // 1 or 0.
      Blend(x, y, color, Clamp01(0.5f - distance(Vector2(x, y) + 0.5f)));
    }
  }
}

void Canvas::Blend(int x, int y, const Vector4& color, float coverage) {
  if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return;
  Vector4& pixel = Pixels_[static_cast<size_t>(y) * Width_ + x];
  const float added = color.w * coverage, kept = pixel.w * (1 - added);
  // A clear pixel takes the colour too, or filtering would draw a dark fringe round the shape.
  const Vector3 mixed =
      kept > 0 ? (Vector3(color) * added + Vector3(pixel) * kept) / (added + kept) : Vector3(color);
  pixel = Vector4(mixed, added + kept);
}

}  // namespace media

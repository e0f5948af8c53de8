/*
 * Finds where a shape's outline crosses its edge texels and spreads the distance to it over a
 * window around each. ToOutline places the outline from the coverage of a texel and its
 * neighbours, with the geometry left to DepthOfMiddle. ToDistanceField keeps the least squared
 * distance per texel, then signs it by the coverage and scales it to a byte.
 */
#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// 0..1, and 0 beyond the image.
float CoverageAt(const ImageData& shape, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= shape.Width || y >= shape.Height) return 0;
  return shape.Pixels[static_cast<size_t>(y) * shape.Width + x] / 255.0f;
}

/// How far inside a texel's middle lies, when a straight edge with that unit normal leaves it so much
/// covered.
float DepthOfMiddle(float coverage, Vector2 normal) {
  // Mirroring or swapping the axes leaves the covered area as it is, so one octant is enough. With
  // normal (1, 0) and coverage 0.75 the middle lies 0.25 inside. With a diagonal normal and
  // coverage 0.125 the edge cuts off a triangle: 0.707 - 0.354, negated, gives -0.354.
  const float steep = std::max(std::abs(normal.x), std::abs(normal.y));
  const float flat = std::min(std::abs(normal.x), std::abs(normal.y));
  const float smaller_part = std::min(coverage, 1 - coverage);
  const bool cuts_a_corner = 2 * smaller_part * steep < flat;
  const float depth = cuts_a_corner ? (steep + flat) / 2 - std::sqrt(2 * steep * flat * smaller_part)
                                    : (0.5f - smaller_part) * steep;
  return coverage < 0.5f ? -depth : depth;
}

/// From a texel's middle to the outline, if that passes through it or along its side.
std::optional<Vector2> ToOutline(const ImageData& shape, int32_t x, int32_t y) {
  const auto at = [&](int32_t right, int32_t down) { return CoverageAt(shape, x + right, y + down); };
  const float coverage = at(0, 0);
  // A full texel counts only beside an empty one, where the outline may run along their common
  // side.
  if (coverage == 0 || (coverage == 1 && std::min({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) > 0))
    return std::nullopt;

  const Vector2 straight(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1));
  const float falling = at(1, 1) - at(-1, -1), rising = at(1, -1) - at(-1, 1);
  const Vector2 slope = straight * std::sqrt(2.0f) + Vector2(falling + rising, falling - rising);
  // A lone texel has no slope, and normalizing zero would give NaN.
  const Vector2 inwards = slope == Vector2() ? Vector2(1, 0) : glm::normalize(slope);
  return -inwards * DepthOfMiddle(coverage, inwards);
}

}  // namespace

ImageData ToDistanceField(const ImageData& coverage, int32_t spread) {
  ImageData field{.Width = coverage.Width + 2 * spread, .Height = coverage.Height + 2 * spread};
  // Must be above zero, since the distances are divided by it below.
  const auto reach = static_cast<float>(spread);
  std::vector<float> squares(static_cast<size_t>(field.Width) * field.Height, reach * reach);

  // Each point of the outline offers its distance to the texels within reach, which keep the least.
  for (int32_t y = 0; y < coverage.Height; ++y) {
    for (int32_t x = 0; x < coverage.Width; ++x) {
      const std::optional<Vector2> outline = ToOutline(coverage, x, y);
      if (!outline) continue;
      // Counted from the window's first texel, (x, y) in the field; the shape's own texel is
      // `spread` further on both axes.
      const Vector2 point = *outline + reach;
      for (int32_t row = 0; row <= 2 * spread; ++row) {
        float* const line = &squares[static_cast<size_t>(y + row) * field.Width + x];
        const float down = static_cast<float>(row) - point.y;
        for (int32_t column = 0; column <= 2 * spread; ++column) {
          const float across = static_cast<float>(column) - point.x;
          line[column] = std::min(line[column], across * across + down * down);
        }
      }
    }
  }

  field.Pixels.reserve(squares.size());
  for (int32_t y = -spread; y < coverage.Height + spread; ++y) {
    for (int32_t x = -spread; x < coverage.Width + spread; ++x) {
      // The number of pixels written is the index of the next, so the loops must go row by row.
      // With a spread of 6, a distance of 3 gives 64 outside and 192 inside.
      const float steps = std::sqrt(squares[field.Pixels.size()]) / reach * 128;
      const float value = CoverageAt(coverage, x, y) < 0.5f ? 128 - steps : 128 + steps;
      field.Pixels.push_back(static_cast<uint8_t>(std::min(value, 255.0f)));
    }
  }
  return field;
}

}  // namespace engine

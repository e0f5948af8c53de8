/*
 * Turns shapes with a known outline into coverage images, converts those to distance fields and
 * compares each texel with the exact distance. A shape is a function of position, so the same
 * function makes the input and judges the output.
 */
#include "engine/ui/distance_field.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

constexpr int32_t Size = 40, Spread = 6;

/// Texels from the outline, positive inside.
using Shape = std::function<float(Vector2)>;

ImageData CoverageOf(const Shape& depth) {
  constexpr int Samples = 16;
  ImageData image{.Width = Size, .Height = Size};
  for (int texel = 0; texel < Size * Size; ++texel) {
    int inside = 0;
    for (int sample = 0; sample < Samples * Samples; ++sample) {
      const Vector2 within = (Vector2(sample % Samples, sample / Samples) + 0.5f) / float{Samples};
      inside += depth(Vector2(texel % Size, texel / Size) + within) > 0;
    }
    // A fully covered texel counts 16 * 16 = 256 samples, which would wrap to 0 in a byte without
    // the limit.
    image.Pixels.push_back(static_cast<uint8_t>(std::min(inside, 255)));
  }
  return image;
}

TEST(DistanceField, KeepsTheOutlineWhereItWasToAFractionOfATexel) {
  const auto disc = [](Vector2 point) { return 13.3f - glm::length(point - Vector2(20.2f, 18.6f)); };
  const auto whole_image = [](Vector2 point) {  // no texel is partly covered
    // Negative components lie inside the image. The centre gives (-20, -20) and a depth of 20; the
    // point (43, 20) gives (3, -20) and -3.
    const Vector2 beyond = glm::abs(point - Size / 2.0f) - Size / 2.0f;
    return -glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
  };
  for (const Shape& shape : {Shape(disc), Shape(whole_image)}) {
    const ImageData field = ToDistanceField(CoverageOf(shape), Spread);
    ASSERT_EQ(field.Width, Size + 2 * Spread);
    float worst = 0;
    for (int texel = 0; texel < field.Width * field.Height; ++texel) {
      // The field has a border of Spread texels, so its texel 6 has its middle at 0.5 in the
      // source image.
      const Vector2 middle = Vector2(texel % field.Width, texel / field.Width) + (0.5f - Spread);
      const float found = static_cast<float>(field.Pixels.at(texel) - 128) / 128 * Spread;
      worst = std::max(worst, std::abs(found - Clamp(shape(middle), -Spread, Spread)));
    }
    EXPECT_LT(worst, 0.4f);
  }
}

}  // namespace
}  // namespace engine

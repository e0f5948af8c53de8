#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// One character's shape. Lengths are in ems, with y up from the baseline.
struct Glyph {
  float Advance = 0;
  Vector2 TopLeft;
  Vector2 Size;  ///< Zero for a blank.
  Vector2 UvTopLeft;
  Vector2 UvSize;
};

/// The world's typeface, Global<Font>(), whose glyphs are drawn on first use into an atlas of signed
/// distances, which stays sharp at any magnification. A texel of 128 lies on the outline.
class Font {
 public:
  static constexpr int32_t AtlasSize = 2048;
  /// Where the font lies in the content's roots.
  static constexpr std::string_view Path = "Fonts/Text.ttc";

  /// Opens Path. A file that cannot be read is a content error, and leaves every glyph blank.
  Font();
  ~Font();

  Glyph Find(char32_t character);

  const std::shared_ptr<Texture>& Atlas() const { return Atlas_; }
  /// Goes up when the atlas was full and has started afresh: the glyphs found before are then void.
  uint32_t Generation() const { return Generation_; }

 private:
  struct Face;
  struct Texel {
    int32_t X = 0, Y = 0;
  };

  Glyph Draw(char32_t character);
  Texel Reserve(int32_t width, int32_t height);

  std::unique_ptr<Face> Face_;
  std::unordered_map<char32_t, Glyph> Glyphs_;
  std::shared_ptr<ImageData> Texels_;
  std::shared_ptr<Texture> Atlas_;
  Texel Cursor_;  // glyphs are packed in shelves
  int32_t ShelfHeight_ = 0;
  uint32_t Generation_ = 0;
};

}  // namespace engine

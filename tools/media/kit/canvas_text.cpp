/*
 * Draws a line of text with FreeType in two passes: the first adds up the advances to find where
 * the line starts, the second renders each glyph and blends its grey bitmap into the canvas as
 * coverage. Both passes load characters into the font's single glyph slot, so a glyph must be used
 * before the next load.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>
#include <memory>
#include <stdexcept>

#include "media/kit/canvas.h"

namespace media {
namespace {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const uint8_t byte : text) {
    // No leading ones is ASCII, one is a continuation, more start a sequence: C3 A9 gives 3, then
    // 3 << 6 | 0x29 = 0xE9.
    const int leading_ones = std::countl_one(byte);
    if (leading_ones == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3F);
    } else {
      characters.push_back(byte & (0x7F >> leading_ones));
    }
  }
  return characters;
}

/// The game's font at one size.
class Font {
 public:
  explicit Font(float height) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Owned before the face is opened, so that a throw below still frees it.
    Library_.reset(library);
    if (FT_New_Face(library, LIRRA_FONT_FILE, 0, &Face_) != 0)
      throw std::runtime_error("cannot read " LIRRA_FONT_FILE);
    FT_Set_Pixel_Sizes(Face_, 0, static_cast<FT_UInt>(height));
  }

  /// Valid until the next call.
  const FT_GlyphSlotRec& Glyph(char32_t character) {
    FT_Load_Char(Face_, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP);
    return *Face_->glyph;
  }

  // FreeType counts advances in 64ths of a pixel: 640 is 10.
  int Advance(char32_t character) { return static_cast<int>(Glyph(character).advance.x / 64); }

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library_{nullptr, FT_Done_FreeType};
  FT_Face Face_ = nullptr;  // freed with the library
};

}  // namespace

void Canvas::Text(std::string_view text, const Vector2& position, float height, const Vector4& color,
                  float anchor) {
  Font font(height);
  const std::u32string characters = DecodeUtf8(text);
  int width = 0;
  for (const char32_t character : characters) width += font.Advance(character);

  int pen = static_cast<int>(position.x - anchor * static_cast<float>(width));
  const int baseline = static_cast<int>(position.y + height * 0.36f);
  for (const char32_t character : characters) {
    const FT_GlyphSlotRec& glyph = font.Glyph(character);
    for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
        // `bitmap_top` counts up from the baseline while rows count down, hence the minus.
        Blend(pen + glyph.bitmap_left + x, baseline - glyph.bitmap_top + y, color,
              Share(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x], 255));
      }
    }
    pen += font.Advance(character);
  }
}

}  // namespace media

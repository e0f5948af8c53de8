/*
 * Draws characters with FreeType and packs their distance fields into one atlas. Find answers from
 * a cache and calls Draw for a new character; Draw asks Reserve for room, copies the field there
 * and hands the image to the texture. When no room is left, Reserve empties both atlas and cache
 * and raises the generation, by which holders of older glyphs can tell that their texture
 * coordinates are void.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/distance_field.h"

namespace engine {
namespace {

constexpr int32_t TexelsPerEm = 48;
constexpr int32_t Spread = 6;    // texels over which the distance is recorded, on each side of the outline
constexpr float Subpixels = 64;  // FreeType's lengths are 26.6 fixed point

ImageData CoverageOf(const FT_Bitmap& bitmap) {
  ImageData coverage{.Width = static_cast<int32_t>(bitmap.width),
                     .Height = static_cast<int32_t>(bitmap.rows)};
  for (ptrdiff_t row = 0; row < coverage.Height; ++row) {
    // Rows lie `pitch` bytes apart, which may be more than the width; the padding is left behind.
    const uint8_t* const first = bitmap.buffer + row * bitmap.pitch;
    coverage.Pixels.insert(coverage.Pixels.end(), first, first + coverage.Width);
  }
  return coverage;
}

}  // namespace

struct Font::Face {
  FT_Library Library = nullptr;
  FT_Face Handle = nullptr;

  // Also frees the face, which belongs to the library.
  ~Face() { FT_Done_FreeType(Library); }
};

Font::Font()
    : Face_(std::make_unique<Face>()),
      Texels_(std::make_shared<ImageData>(
          ImageData{"Glyphs", AtlasSize, AtlasSize, AlignedVector<uint8_t>(size_t{AtlasSize} * AtlasSize)})),
      Atlas_(std::make_shared<Texture>(TextureFormat::Mask)) {
  const auto file = Global<Assets>().Locate(Path);
  // The order matters: the face needs both the path and the library. On failure Handle stays null,
  // which Draw tests.
  if (!file || FT_Init_FreeType(&Face_->Library) ||
      FT_New_Face(Face_->Library, file->c_str(), 0, &Face_->Handle)) {
    ContentError(Path, "the font cannot be read");
    return;
  }
  FT_Set_Pixel_Sizes(Face_->Handle, 0, TexelsPerEm);
}

Font::~Font() = default;

Glyph Font::Find(char32_t character) {
  if (const auto known = Glyphs_.find(character); known != Glyphs_.end()) return known->second;
  const Glyph glyph = Draw(character);
  // Stored only after Draw, which may clear the map on the way. Blanks are kept too, so a
  // character that fails is not tried again.
  Glyphs_.emplace(character, glyph);
  return glyph;
}

Glyph Font::Draw(char32_t character) {
  if (!Face_->Handle ||
      FT_Load_Char(Face_->Handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER))
    return {};
  FT_GlyphSlot slot = Face_->Handle->glyph;
  // An advance of 3072 is 48 texels, or 1 em.
  Glyph glyph{.Advance = static_cast<float>(slot->advance.x) / Subpixels / TexelsPerEm};

  // FreeType's own distance fields take a millisecond a glyph, so a new sentence would cost several frames.
  if (slot->bitmap.width == 0) return glyph;
  const ImageData field = ToDistanceField(CoverageOf(slot->bitmap), Spread);
  const int32_t width = field.Width, height = field.Height;
  const Texel corner = Reserve(width, height);
  for (ptrdiff_t row = 0; row < height; ++row) {
    std::copy_n(field.Pixels.begin() + row * width, width,
                Texels_->Pixels.begin() + (corner.Y + row) * AtlasSize + corner.X);
  }
  Atlas_->Write(Texels_);

  // The field begins `Spread` texels left of and above the bitmap, so the quad must grow with it
  // to keep the letter in place.
  glyph.TopLeft = Vector2(slot->bitmap_left - Spread, slot->bitmap_top + Spread) / float{TexelsPerEm};
  glyph.Size = Vector2(width, height) / float{TexelsPerEm};
  glyph.UvTopLeft = Vector2(corner.X, corner.Y) / float{AtlasSize};
  glyph.UvSize = Vector2(width, height) / float{AtlasSize};
  return glyph;
}

Font::Texel Font::Reserve(int32_t width, int32_t height) {
  // The next shelf starts below the tallest glyph of this one: at X 2000 a width of 60 would end
  // at 2060, past 2048.
  if (Cursor_.X + width > AtlasSize) Cursor_ = {0, Cursor_.Y + std::exchange(ShelfHeight_, 0)};
  if (Cursor_.Y + height > AtlasSize) {
    std::ranges::fill(Texels_->Pixels, 0);
    Glyphs_.clear();
    Cursor_ = {};
    ShelfHeight_ = 0;
    ++Generation_;
  }
  const Texel corner = Cursor_;
  Cursor_.X += width;
  ShelfHeight_ = std::max(ShelfHeight_, height);
  return corner;
}

}  // namespace engine

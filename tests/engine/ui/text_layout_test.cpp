#include "engine/ui/text_layout.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;

/// The number of visible glyphs in each line.
std::vector<int> LineLengths(std::string_view text, float wrap_width) {
  constexpr float Spacing = 10;  // wide enough to tell a glyph's line from its height
  const TextStyle style{wrap_width, Spacing, TextAlignment::Left, TextAnchor::Top};
  const TextLayout layout = LayOutText(text, Global<Font>(), style);
  std::vector<int> lengths(std::lround(layout.Size.y / Spacing));
  for (const Glyph& glyph : layout.Glyphs) ++lengths.at(static_cast<size_t>(-glyph.TopLeft.y / Spacing));
  return lengths;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  TestGame game;
  const struct {
    std::string_view Text;
    float Width;
    std::vector<int> Lengths;
  } cases[] = {
      {"", 5, {}},
      {"one\r\n\nthree", 0, {3, 0, 5}},
      {"one two three", 4.5f, {6, 5}},
      {"あいうえおかき", 3.5f, {3, 3, 1}},
      {"あいう。えお", 3.5f, {2, 3, 1}},  // a full stop never opens a line
      {"あい「う」", 3.5f, {2, 3}},       // nor does a bracket close one
      {"WWWW", 0.1f, {1, 1, 1, 1}},
      {"a\xff\xe3\x81z\xe3", 0, {5}},  // malformed bytes swallow no letter
  };
  for (const auto& [text, width, lengths] : cases) EXPECT_EQ(LineLengths(text, width), lengths) << text;
}

TEST(Font, HasAShapeOfItsOwnInEveryScript) {
  TestGame game;
  Font& font = Global<Font>();
  const Vector2 missing = font.Find(U'\U0010FFFD').Size;
  for (const char32_t character : std::u32string_view(U"éЖあ漢们한")) {
    EXPECT_GT(font.Find(character).Size.x, 0);
    EXPECT_NE(font.Find(character).Size, missing) << static_cast<uint32_t>(character);
  }
}

TEST(Font, StartsAfreshWhenItsAtlasIsFull) {
  TestGame game;
  Font& font = Global<Font>();
  for (char32_t character = U'一'; font.Generation() == 0; ++character) {
    const Glyph glyph = font.Find(character);
    ASSERT_LE(std::max(glyph.UvTopLeft.x + glyph.UvSize.x, glyph.UvTopLeft.y + glyph.UvSize.y), 1);
  }
  EXPECT_GT(font.Find(U'一').UvTopLeft.x, 0) << "its old place, the first, has been taken";
}

}  // namespace
}  // namespace test

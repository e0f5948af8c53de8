/*
 * Breaks text into lines and places their glyphs, all in ems. LayOutText decodes the string, then
 * alternates TakeLine, which cuts a line off the front, with AppendLine, which sets it below the
 * earlier ones. Once the total height is known, the block is moved to its anchor.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr float BaselineBelowMiddle = 0.36f;  // ems from the middle of a line

constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー～…）」』】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)";
constexpr std::u32string_view NeverLast = U"（「『【〔〈《(";

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text).value_or(Replacement);
  // Leaves one newline of a CR LF pair.
  std::erase(characters, U'\r');
  std::ranges::replace(characters, U'\t', U' ');
  return characters;
}

/// Chinese and Japanese, which are written without spaces.
bool IsUnspaced(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }

bool MayBreakBetween(char32_t before, char32_t after) {
  // The bans come first, so they hold even after a space or between unspaced characters.
  if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
  return before == U' ' || IsUnspaced(before) || IsUnspaced(after);
}

/// Takes as much off the front of `rest` as fits in one line.
std::u32string_view TakeLine(std::u32string_view& rest, Font& font, float wrap_width) {
  size_t length = 0;
  size_t last_break = 0;
  for (float width = 0; length < rest.size() && rest[length] != U'\n'; ++length) {
    if (length > 0 && MayBreakBetween(rest[length - 1], rest[length])) last_break = length;
    width += font.Find(rest[length]).Advance;
    // A space may run over, since it is trimmed below. Requiring length > 0 takes at least one
    // character, without which the caller would loop forever.
    if (wrap_width > 0 && width > wrap_width && length > 0 && rest[length] != U' ') {
      // With advances of 1 and a wrap width of 3, "ab cd" overflows at c and goes back to 3,
      // giving "ab" and "cd"; "abcd" has no break and is cut to "abc".
      if (last_break > 0) length = last_break;
      break;
    }
  }
  std::u32string_view line = rest.substr(0, length);
  rest.remove_prefix(length);
  // Only the newline that ended this line goes; a second one makes an empty line, which still
  // takes up height.
  if (rest.starts_with(U'\n')) rest.remove_prefix(1);
  while (line.ends_with(U' ')) line.remove_suffix(1);
  return line;
}

/// 0, 1/2 or 1: how much of a line or a block lies before the origin.
template <class Side>
float ShareBeforeOrigin(Side side) {
  // Relies on the order of the enumerators in TextAlignment and TextAnchor.
  return static_cast<float>(side) / 2;
}

void AppendLine(std::u32string_view line, Font& font, const TextStyle& style, TextLayout& layout) {
  float width = 0;
  for (const char32_t character : line) width += font.Find(character).Advance;

  // Size.y is still the height of the lines above. With a spacing of 1.3 the first baseline is at
  // -1.01 and the second at -2.31.
  Vector2 pen{-width * ShareBeforeOrigin(style.Alignment),
              -layout.Size.y - style.LineSpacing / 2 - BaselineBelowMiddle};
  for (const char32_t character : line) {
    Glyph glyph = font.Find(character);
    glyph.TopLeft += pen;
    pen.x += glyph.Advance;
    // Blanks move the pen but need no quad.
    if (glyph.Size.x > 0) layout.Glyphs.push_back(glyph);
  }
  layout.Size = {std::max(layout.Size.x, width), layout.Size.y + style.LineSpacing};
}

}  // namespace

TextLayout LayOutText(std::string_view text, Font& font, const TextStyle& style) {
  const std::u32string characters = Decode(text);
  TextLayout layout;
  for (std::u32string_view rest = characters; !rest.empty();) {
    AppendLine(TakeLine(rest, font, style.WrapWidth), font, style, layout);
  }
  for (Glyph& glyph : layout.Glyphs) glyph.TopLeft.y += layout.Size.y * ShareBeforeOrigin(style.Anchor);
  return layout;
}

}  // namespace engine

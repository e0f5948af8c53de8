#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

namespace engine {

/// Which edge of each line lies at the origin.
enum class TextAlignment { Left, Center, Right };
/// Which edge of the whole block lies at the origin.
enum class TextAnchor { Top, Middle, Bottom };

/// Lengths are in ems.
struct TextStyle {
  float WrapWidth = 0;  ///< 0 breaks lines at newlines only.
  float LineSpacing = 1.3f;
  TextAlignment Alignment = TextAlignment::Center;
  TextAnchor Anchor = TextAnchor::Middle;
};

struct TextLayout {
  /// The visible glyphs, each with its `TopLeft` moved to its place in the block.
  std::vector<Glyph> Glyphs;
  Vector2 Size;  ///< The longest line by the height of all lines, in ems.
};

/// Sets UTF-8 text in lines. They break at spaces and between Chinese or Japanese characters, but not before
/// closing punctuation; a word longer than a line is cut. Malformed bytes show as the replacement character.
TextLayout LayOutText(std::string_view text, Font& font, const TextStyle& style);

}  // namespace engine

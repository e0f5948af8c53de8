/*
 * Decodes UTF-8 one character at a time, shortening the caller's view as it goes; validation is
 * the same decoding repeated until the text runs out or a character fails.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // by length, below which a form is overlong
constexpr char32_t Largest = 0x10ffff;

bool IsSurrogate(char32_t character) { return character >= 0xd800 && character <= 0xdfff; }

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes, and the mask below
  // keeps its low four bits.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;

  char32_t character = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in `text`, so the next call starts with it.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return std::nullopt;
    character = character << 6 | (text.front() & 0x3fu);
    text.remove_prefix(1);
  }
  if (character < Smallest[length] || character > Largest || IsSurrogate(character)) return std::nullopt;
  return character;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCharacter(text)) return false;
  }
  return true;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Takes the first character off UTF-8 text, which must not be empty. None for a malformed one (a stray or
/// cut-off sequence, an overlong form, a surrogate or a value above U+10FFFF); its lead byte and the
/// continuation bytes that follow it are taken all the same.
std::optional<char32_t> TakeCharacter(std::string_view& text);

/// Whether every character of `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace engine

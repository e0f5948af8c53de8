#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);

/// Throws std::runtime_error unless `text` is padded Base64.
Bytes FromBase64(std::string_view text);

/// A 128-bit hash as 32 lower-case hexadecimal digits. It detects damage, not forgery.
std::string Hash128(std::string_view text);

}  // namespace engine

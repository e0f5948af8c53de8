/*
 * Converts bytes to Base64 text and back through OpenSSL's block routines, and hashes text with
 * XXH3. Both Base64 directions size their buffer from the input's length beforehand, because
 * OpenSSL is given no limit for what it writes.
 */
#include "engine/storage/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <xxhash.h>

#include <stdexcept>

namespace engine {

std::string ToBase64(ByteView bytes) {
  // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  Bytes bytes(text.size() / 4 * 3);
  // Without any '=' the search gives npos, which passes; an '=' ahead of the closing padding
  // fails.
  const bool is_valid = text.size() % 4 == 0 && text.find('=') >= text.size() - padding &&
                        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size())) == static_cast<int>(bytes.size());
  if (!is_valid) throw std::runtime_error("The text is not Base64");
  bytes.resize(bytes.size() - padding);  // OpenSSL decodes the padding as zero bytes
  return bytes;
}

std::string Hash128(std::string_view text) {
  const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
  return fmt::format("{0:016x}{1:016x}", hash.high64, hash.low64);
}

}  // namespace engine

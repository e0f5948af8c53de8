#pragma once

#include <string_view>

#include "engine/storage/encoding.h"

namespace engine {

/// The key and initialisation vector of AES-128, as text of 16 bytes each.
struct CipherKey {
  std::string_view Key;
  std::string_view IV;
};

/// AES-128 in CBC mode with PKCS#7 padding. Throws std::runtime_error for a key of the wrong length.
Bytes Encrypt(ByteView plain, const CipherKey& key);

/// Also throws when the padding shows that the bytes are damaged or were made with another key.
Bytes Decrypt(ByteView encrypted, const CipherKey& key);

}  // namespace engine

/*
 * Encrypts and decrypts byte buffers with AES-128 in CBC mode through OpenSSL. Both directions
 * share one routine, which returns the whole result or throws std::runtime_error.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// AES-128 has keys as long as its blocks, so this also checks the key's size.
constexpr std::size_t BlockSize = 16;

// The values are those that EVP_CipherInit_ex takes for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* AsBytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

Bytes RunCipher(ByteView input, const CipherKey& key, Direction direction) {
  // OpenSSL gets bare pointers without lengths, so a shorter key or IV would be read past its end.
  if (key.Key.size() != BlockSize || key.IV.size() != BlockSize) {
    throw std::runtime_error("The cipher's key and IV must be 16 bytes each");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32 in a buffer of
  // 36.
  Bytes output(input.size() + BlockSize);
  int body_size = 0;
  int tail_size = 0;
  // Stops at the first step that fails. The final step writes the padded last block, or on
  // decryption checks and strips the padding; it fails if the input is not whole blocks.
  const bool succeeded = context &&
                         EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(key.Key),
                                           AsBytes(key.IV), static_cast<int>(direction)) == 1 &&
                         EVP_CipherUpdate(context.get(), output.data(), &body_size, input.data(),
                                          static_cast<int>(input.size())) == 1 &&
                         EVP_CipherFinal_ex(context.get(), output.data() + body_size, &tail_size) == 1;
  if (!succeeded) {
    throw std::runtime_error(direction == Direction::Encrypt ? "The data could not be encrypted"
                                                             : "The data could not be decrypted");
  }
  // Cuts off the unused room: for 20 bytes encrypted, 16 from the update and 16 from the final
  // step.
  output.resize(static_cast<std::size_t>(body_size) + static_cast<std::size_t>(tail_size));
  return output;
}

}  // namespace

Bytes Encrypt(ByteView plain, const CipherKey& key) { return RunCipher(plain, key, Direction::Encrypt); }

Bytes Decrypt(ByteView encrypted, const CipherKey& key) {
  return RunCipher(encrypted, key, Direction::Decrypt);
}

}  // namespace engine

/*
 * Checks the encodings and the cipher that stored data passes through, and the reading of a locale
 * name. Most expectations are fixed texts, not mere round trips, because two functions that
 * changed together would still undo each other while data written earlier became unreadable.
 */
#include "engine/storage/cipher.h"
#include "engine/storage/encoding.h"
#include "engine/storage/system_language.h"

namespace engine {
namespace {

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, PaddingIsNotTakenForData) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(ToBase64(BytesOf(plain)), text);
    EXPECT_EQ(FromBase64(text), BytesOf(plain));
  }
}

TEST(Base64, RefusesOtherText) {
  // A lone "Z" carries 6 bits, less than a byte. The text with four leading spaces has a length
  // divisible by 4, so checking the length alone would let it pass.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*", "    Zm9v", "Zm9v\n"}) {
    EXPECT_THROW(FromBase64(text), std::runtime_error) << text;
  }
}

TEST(Hash128, KeepsItsValuesOrEverySavedSlotWouldReadAsDamaged) {
  EXPECT_EQ(Hash128(""), "99aa06d3014798d86001c324468d497f");
  EXPECT_EQ(Hash128("abc"), "06b05ab6733a618578af5f94892f3950");
}

TEST(Cipher, IsChainedAndPadsAWholeBlock) {
  // printf 0123456789abcdef | openssl enc -aes-128-cbc -K <the key in hex> -iv <the IV in hex> | base64
  const CipherKey key{"sixteen-byte-key", "sixteen-byte-iv!"};
  // The 16 bytes fill a block exactly, so padding adds a second one, and 32 bytes make 44
  // characters of Base64.
  const Bytes encrypted = Encrypt(BytesOf("0123456789abcdef"), key);
  EXPECT_EQ(ToBase64(encrypted), "21QW67mePeO2AiWHmdL3aiEfjUEMxT3mr0wLIHKsezs=");
  EXPECT_EQ(Decrypt(encrypted, key), BytesOf("0123456789abcdef"));

  // A wrong key leaves malformed padding, 17 bytes are no whole number of blocks, and even an
  // empty text encrypts to one block, so no bytes at all are an error too.
  EXPECT_THROW(Decrypt(encrypted, {"another-long-key", key.IV}), std::runtime_error);
  EXPECT_THROW(Decrypt(ByteView(encrypted).first(17), key), std::runtime_error);
  EXPECT_THROW(Decrypt({}, key), std::runtime_error);
}

TEST(SystemLanguage, IsReadFromTheLocaleName) {
  using enum SystemLanguage;
  // The language must match up to its separator, or "kok" would pass for "ko". A script such as
  // Hans outweighs the region, which by itself would make HK traditional.
  const std::pair<const char*, SystemLanguage> cases[] = {{"ja_JP.UTF-8", Japanese},
                                                          {"de", German},
                                                          {"fr_BE@euro", French},
                                                          {"zh", Chinese},
                                                          {"zh_CN.GBK", ChineseSimplified},
                                                          {"zh-Hans-HK", ChineseSimplified},
                                                          {"zh_HK", ChineseTraditional},
                                                          {"kok_IN", Unknown},
                                                          {"C.UTF-8", Unknown},
                                                          {"", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace engine

/*
 * Checks how values become text and text becomes values: formatting, names of types and
 * enumerators, strict number parsing and UTF-8 validation.
 */
#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace {

using namespace engine;

struct Outer {
  // The values reach from -1 to 32768 with gaps between them, so the name lookup has to cope with
  // sparse and negative enumerators.
  enum class Flags { All = -1, None = 0, Some = 3, High = 32768 };
  enum class Narrow : uint8_t { Zero, One };
};

TEST(Format, PrintsBoolsEnumsAndShortestFloats) {
  EXPECT_EQ(Format("{0} {1} {2} {3:02} {4}", true, Outer::Flags::High, 0.1f, 7, Vector3{1, 2.5f, 3}),
            "True High 0.1 07 (1, 2.5, 3)");
  // No enumerator has the value 9, so the number itself is printed.
  EXPECT_EQ(Format("{0}", static_cast<Outer::Flags>(9)), "9");
}

TEST(Names, AreFoundForNestedTypesAndNarrowEnums) {
  EXPECT_EQ(TypeName<Outer::Flags>(), "Outer::Flags");
  EXPECT_EQ(Enumerators<Outer::Flags>().size(), 4U);
  EXPECT_EQ(Enumerators<Outer::Narrow>().size(), 2U);
  EXPECT_EQ(EnumValue<Outer::Flags>("All"), Outer::Flags::All);
}

TEST(Parse, RefusesPartialAndOverflowingNumbers) {
  EXPECT_EQ(Parse<int32_t>("+12"), 12);
  // Each text is refused as a whole, without a partial result such as 1 for "1x"; the last one
  // exceeds 32 bits.
  for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"})
    EXPECT_EQ(Parse<int32_t>(text), std::nullopt) << text;
}

TEST(Utf8, AcceptsEveryWellFormedCharacterAndNoMalformedOne) {
  for (const char* text : {"", "a", "Caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "\xf4\x8f\xbf\xbf"})
    EXPECT_TRUE(IsUtf8(text)) << text;
  // A stray continuation, a cut-off sequence, an overlong '/', a surrogate, one above U+10FFFF, Latin-1.
  for (const char* text : {"\x80", "a\xe6\x97", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "Caf\xe9"})
    EXPECT_FALSE(IsUtf8(text)) << text;
}

}  // namespace

#include "engine/core/format.h"

namespace {

using namespace engine;

struct Outer {
  enum class Flags { All = -1, None = 0, Some = 3, High = 32768 };
  enum class Narrow : uint8_t { Zero, One };
};

TEST(Format, PrintsBoolsEnumsAndShortestFloats) {
  EXPECT_EQ(Format("{0} {1} {2} {3:02} {4}", true, Outer::Flags::High, 0.1f, 7, Vector3{1, 2.5f, 3}),
            "True High 0.1 07 (1, 2.5, 3)");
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
  for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"})
    EXPECT_EQ(Parse<int32_t>(text), std::nullopt) << text;
}

}  // namespace

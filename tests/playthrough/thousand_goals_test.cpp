#include <iostream>

#include "support/sanitizers.h"
#include "support/walking.h"

namespace test {
namespace {

class ThousandGoals : public testing::TestWithParam<bool> {};

TEST_P(ThousandGoals, SheEndsEveryPreciseOrderExactlyAndHardlyEverByAWarp) {
  constexpr int Count = IsSanitized ? 30 : 1000;
  const bool allow_short_move = GetParam();
  const WalkingRoom::Tally tally = WalkingRoom().WalkAtRandom(Count, allow_short_move);
  std::cout << engine::Format(
      "{0} arrivals, {1} by the short move, {2} warps; worst before the snap {3:.1f} mm and {4:.2f} degrees; "
      "in one frame at most {5:.1f} mm and {6:.1f} degrees; {7:.1f} s an order\n",
      tally.Arrivals, tally.HandOvers, tally.Warps, tally.WorstDistance * 1000, tally.WorstAngle,
      tally.LongestStep * 1000, tally.SharpestTurn, tally.Seconds / Count);

  EXPECT_EQ(tally.Arrivals, Count);
  EXPECT_EQ(tally.Timeouts, 0);
  EXPECT_LT(tally.Warps * 100, Count);
  EXPECT_EQ(tally.HandOvers > 0, allow_short_move);
  EXPECT_LT(tally.WorstDistance, 0.02f);
  EXPECT_LT(tally.LongestStep, 0.04f);
  EXPECT_LT(tally.SharpestTurn, 8);
}

INSTANTIATE_TEST_SUITE_P(, ThousandGoals, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithTheShortMove" : "WithoutIt"; });

}  // namespace
}  // namespace test

/*
 * Sends her to many random goals in a walking room and judges the tally of how the orders ended.
 * It runs once with the short move allowed and once without.
 */
#include <algorithm>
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
  // The fits are the orders that she ended herself; the short move ends the others.
  const int fits = Count - tally.HandOvers;
  std::cout << engine::Format(
      "{0} arrivals, {1} by the short move, {2} warps in {3} fits ({4:.1f} %); worst before the snap {5:.1f} "
      "mm "
      "and {6:.2f} degrees; in one frame at most {7:.1f} mm and {8:.1f} degrees; {9:.1f} s an order\n",
      tally.Arrivals, tally.HandOvers, tally.Warps, fits, fits > 0 ? 100.0f * tally.Warps / fits : 0.0f,
      tally.WorstDistance * 1000, tally.WorstAngle, tally.LongestStep * 1000, tally.SharpestTurn,
      tally.Seconds / Count);

  EXPECT_EQ(tally.Arrivals, Count);
  EXPECT_EQ(tally.Timeouts, 0);
  // Fewer than one fit in a hundred may end by a warp: at most 9 in 1000. Below 101 fits none may,
  // and the 1 keeps the bound above zero when there are no fits.
  EXPECT_LT(tally.Warps * 100, std::max(fits, 1));
  // The short move must be used when it is allowed, and must not be when it is not.
  EXPECT_EQ(tally.HandOvers > 0, allow_short_move);
  // Distances are in metres, here 2 cm; the printout turns them into millimetres.
  EXPECT_LT(tally.WorstDistance, 0.02f);
  EXPECT_LT(tally.LongestStep, 0.04f);
  EXPECT_LT(tally.SharpestTurn, 8);
}

INSTANTIATE_TEST_SUITE_P(, ThousandGoals, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithTheShortMove" : "WithoutIt"; });

}  // namespace
}  // namespace test

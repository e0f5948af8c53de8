// The aims of docs/performance.md that do not depend on the machine.

#include "support/boot.h"
#include "support/frame_costs.h"
#include "support/pictures.h"
#include "support/sanitizers.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

// Starts the game in one area per case, gathers the cost of the frames while the player looks
// round and plays on, and holds the costliest of them to limits on draw calls and triangles.
class Budget : public testing::TestWithParam<const char*> {};

TEST_P(Budget, HoldsWhileTheAreaIsPlayedAndLeft) {
  if (IsSanitized) GTEST_SKIP() << "a sanitizer counts the libraries' allocations too";
  TestGame game;
  StartIn(game, GetParam());
  std::vector<FrameCost> frames = RecordFrames(game, [&] {
    LookAround(game);
    PlayArea(game);
  });
  EXPECT_LE(MostDrawn(frames).DrawCalls, 150);
  EXPECT_LE(MostDrawn(frames).Triangles, 350'000);
  EXPECT_EQ(SteadyAllocations(frames), 0);
}

// The area's name is also the case's name, so one area can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Areas, Budget,
                         testing::Values("Hall", "Gallery", "Workshop", "Stage", "Parlour", "Garden",
                                         "Credits"),
                         [](const auto& area) { return area.param; });

}  // namespace
}  // namespace test

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "support/boot.h"
#include "support/folders.h"
#include "support/menus.h"
#include "support/pictures.h"
#include "support/sanitizers.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

double ResidentMegabytes() {
  double mapped_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(Memory, DoesNotGrowOverFivePlaythroughs) {
  if (IsSanitized) GTEST_SKIP() << "a sanitizer holds freed memory back";
  const TemporaryFolder store;
  TestGame game;
  UseStore(game, store.Path());
  // Now and then a picture, so that meshes, textures and movies reach the driver too. They are timed from
  // each area change, or a later playthrough would be the first to draw something, and pay for that.
  game.Watch([&game, frames = 0, area = std::string()]() mutable {
    if (std::exchange(area, Whereabouts()) != Whereabouts()) frames = 0;
    if (++frames % (5 * engine::Time::FramesPerSecond) != 0) return;
    TakePicture("memory", {.Width = 64, .Height = 40, .Samples = 0});
    EXPECT_THAT(game.Log().Complaints(), testing::Each(testing::HasSubstr("LoopBGMID")));
    game.Log().Clear();
  });
  Boot(game);
  PassToTitle(game);

  std::vector<double> resident;
  for (int run = 0; run < 5; ++run) {
    PlayUntil(game, "Credits");
    PlayUntil(game, "Main");
    resident.push_back(ResidentMegabytes());
    std::cout << engine::Format("After playthrough {0}: {1:.1f} MB resident, {2:.1f} MB of heap in use\n",
                                run + 1, resident.back(), HeapMegabytes());
  }
  EXPECT_GT(resident.front(), 0);
  EXPECT_LT(resident.back(), 1.05 * resident.front());
}

}  // namespace
}  // namespace test

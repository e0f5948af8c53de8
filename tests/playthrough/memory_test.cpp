#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/heap.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/menus.h"
#include "support/pictures.h"
#include "support/sanitizers.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

struct Footprint {
  double ResidentMegabytes = 0;
  double HeapMegabytes = 0;  // in use, in every heap
};

/// Waits until no worker runs, so that nothing is allocated, freed or trimmed while the figures are read.
Footprint Measure(TestGame& game) {
  game.World().GetWorkers().Wait();
  Footprint footprint;
  double mapped_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
  footprint.ResidentMegabytes = resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  const struct mallinfo2 heap = mallinfo2();
  footprint.HeapMegabytes = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
  return footprint;
}

TEST(Memory, DoesNotGrowOverFivePlaythroughs) {
  if (IsSanitized) GTEST_SKIP() << "a sanitizer holds freed memory back";
  // The heap set up as the game's own does it.
  game::KeepTheHeapSmall();
  // The software driver rasterises on threads of its own, and makes a new scene of a megabyte or two
  // whenever they are still busy with every scene that it has: a pool that a busy machine makes larger, and
  // that it keeps until the context goes. Drawing on this thread keeps the pool at its least. This holds for
  // the context that this test makes, so the test runs in a process of its own.
  setenv("LP_NUM_THREADS", "0", /*replace=*/1);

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

  // The first playthrough is the first to load, draw and store all that it meets. Five more follow it.
  std::vector<Footprint> footprints;
  for (int run = 0; run <= 5; ++run) {
    PlayUntil(game, "Credits");
    PlayUntil(game, "Main");
    footprints.push_back(Measure(game));
    std::cout << engine::Format("After playthrough {0}: {1:.1f} MB resident, {2:.1f} MB of heap in use\n",
                                run + 1, footprints.back().ResidentMegabytes,
                                footprints.back().HeapMegabytes);
  }
  const Footprint& before = footprints.front();
  const Footprint& after = footprints.back();
  EXPECT_GT(before.HeapMegabytes, 0);
  // Settled so, the heap in use holds to a tenth of a megabyte, and a megabyte kept each playthrough shows
  // in it. The resident figure counts what is mapped outside the heap too.
  EXPECT_LT(after.HeapMegabytes, 1.05 * before.HeapMegabytes);
  EXPECT_LT(after.ResidentMegabytes, 1.05 * before.ResidentMegabytes);
}

}  // namespace
}  // namespace test

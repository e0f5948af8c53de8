// What each area of the sample costs while it is played. The aims are in docs/performance.md.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/boot.h"
#include "support/frame_costs.h"
#include "support/menus.h"
#include "support/pictures.h"
#include "support/walkthrough/route.h"

namespace {

using namespace std::chrono_literals;
using test::FrameCost;

void Arrive(test::TestGame& game, const std::string& area) {
  if (area != "Main") return test::StartIn(game, area);
  test::Boot(game);
  test::PassToTitle(game);
}

void Report(benchmark::State& state, std::vector<FrameCost> frames) {
  const auto count = [&](const char* name, auto value) { state.counters[name] = static_cast<double>(value); };
  count("frames", frames.size());
  count("allocations", test::SteadyAllocations(frames));
  count("allocating_frames", std::ranges::count_if(frames, &FrameCost::Allocations));
  count("draw_calls", test::MostDrawn(frames).DrawCalls);
  count("triangles", test::MostDrawn(frames).Triangles);

  std::ranges::sort(frames, {}, &FrameCost::Time);
  count("p99_ms", frames[frames.size() * 99 / 100].Time.count());
  count("max_ms", frames.back().Time.count());
  test::Duration total{};
  for (const FrameCost& frame : frames) total += frame.Time;
  state.SetIterationTime(total.count() / static_cast<double>(frames.size()));
}

/// The main thread, from a look round on entry until the way out. The time shown is the mean of a frame.
void Frame(benchmark::State& state, const std::string& area) {
  for (auto _ : state) {
    test::TestGame game;
    Arrive(game, area);
    std::vector<FrameCost> frames = test::RecordFrames(game, [&] {
      test::LookAround(game);
      test::PlayArea(game);
    });
    std::erase_if(frames, [](const FrameCost& frame) { return !frame.IsPlayed; });
    Report(state, std::move(frames));
  }
}

/// The view ahead at the desktop window's size, through the driver. Its CPU column is that of all threads.
void Picture(benchmark::State& state, const std::string& area) {
  test::TestGame game;
  Arrive(game, area);
  game.Run(3s);
  test::DrawAsWindow(1280, 720);
  for (auto _ : state) {
    game.Step();
    test::DrawAsWindow(1280, 720);
  }
}

#define AREA(area)                                                                                      \
  BENCHMARK_CAPTURE(Frame, area, #area)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(Picture, area, #area)                                                               \
      ->Iterations(20)                                                                                  \
      ->MeasureProcessCPUTime()                                                                         \
      ->Unit(benchmark::kMillisecond)
AREA(Main);
AREA(Hall);
AREA(Gallery);
AREA(Workshop);
AREA(Stage);
AREA(Parlour);
AREA(Garden);
AREA(Credits);

}  // namespace

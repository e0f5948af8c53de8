#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/game_utils.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/frame_costs.h"
#include "support/pictures.h"

namespace {

using test::Milliseconds;

/// The slowest frames of one area change, with the renderer's work but not the driver's.
struct SlowestFrames {
  Milliseconds Loading{};    // up to the frame that activates the scene; the aim is 5
  Milliseconds Arriving{};   // from that frame on, the save included; the aim is 13.9
  Milliseconds OnTheWall{};  // any frame, with its waits: for the disk, and for a busy machine
};

bool IsLoaded(test::TestGame& game, const std::string& scene_name) {
  const engine::Scene* const scene = game.World().FindScene(scene_name);
  return scene && scene->IsLoaded();
}

SlowestFrames Enter(test::TestGame& game, const std::string& area) {
  SlowestFrames slowest;
  game::GameUtils::ChangeAreaByAreaName(area, engine::Color::Black, true);
  while (game::GameManager::Instance()->IsLoading()) {
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds thread_start = test::ThreadTime();
    game.Step();
    test::MeasureFrame();
    Milliseconds& phase = IsLoaded(game, area) ? slowest.Arriving : slowest.Loading;
    phase = std::max(phase, test::ThreadTime() - thread_start);
    slowest.OnTheWall = std::max<Milliseconds>(slowest.OnTheWall, std::chrono::steady_clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the loading threads' turn
  }
  return slowest;
}

/// From a bare room into an area of the sample whose scene has the area's name, with a store on disk.
void AreaChange(benchmark::State& state, const std::string& area) {
  for (auto _ : state) {
    const test::TemporaryFolder store;
    test::TestGame game;
    game.Provide("Scenes/Credits", "- components: [Room, Text: Hi]");  // the font is open, as after the logo
    test::UseStore(game, store.Path());
    test::StartIn(game, "Credits");
    if (!engine::Global<engine::Assets>().Exists("Scenes/" + area))
      return state.SkipWithError("There is no such scene");
    test::MeasureFrame();
    game.World().SetWaitsForWorkers(false);
    const SlowestFrames slowest = Enter(game, area);
    state.counters["loading_ms"] = slowest.Loading.count();
    state.counters["arriving_ms"] = slowest.Arriving.count();
    state.counters["wall_ms"] = slowest.OnTheWall.count();
  }
}

/// From nothing until "Main" has been entered, with no window. The aim is a second.
void Boot(benchmark::State& state) {
  for (auto _ : state) {
    test::TestGame game;
    test::Boot(game);
  }
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond)->UseRealTime();

#define AREA_CHANGE(area) \
  BENCHMARK_CAPTURE(AreaChange, area, #area)->Iterations(1)->Unit(benchmark::kMillisecond)
AREA_CHANGE(Main);
AREA_CHANGE(Hall);
AREA_CHANGE(Gallery);
AREA_CHANGE(Workshop);
AREA_CHANGE(Stage);
AREA_CHANGE(Parlour);
AREA_CHANGE(Garden);

}  // namespace

#include "allocations.h"
#include "engine/render/mesh_renderer.h"
#include "support/beams.h"
#include "support/test_game.h"

namespace {

using namespace std::chrono_literals;

/// A frame in which every slot's beam is traced, full of motes, and throws its spot: fourteen pass half
/// mirrors, which light one more each, and one goes straight to the wall.
void Lit29(benchmark::State& state) {
  test::BeamScene scene;
  scene.Wall("Far", "[0, 15, 6]", "[20, 40, 1]").Wall("Side", "[4, 15, 0]", "[1, 40, 10]");
  for (int row = 0; row < 15; ++row) {
    scene.Source(engine::Format("Source{0}", row), engine::Format("[0, {0}, 0]", 2 * row));
    if (row > 0)
      scene.Mirror(engine::Format("Half{0}", row), engine::Format("[0, {0}, 2]", 2 * row), "Transmission");
  }
  test::TestGame game;
  game.Load(scene.Yaml()).Run(30s);
  const auto spots = [&](std::string_view wall) {
    return game.Find<engine::MeshRenderer>(wall)->GetPropertyBlock().GetInt("_ProjectorCount");
  };
  state.counters["spots"] = spots("Far") + spots("Side");
  const bench::CountAllocations counter(state);
  for (auto _ : state) game.Step();
}
BENCHMARK(Lit29)->Name("Beams/Lit29")->Unit(benchmark::kMillisecond);

}  // namespace

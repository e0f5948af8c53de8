#include "allocations.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

/// Culling, skinning, sorting and batching for both eyes and a point light's shadow; the driver is left out.
void Room500(benchmark::State& state) {
  std::string room = R"(
- {position: [0, 1.2, -3], components: [Camera]}
- {position: [0, 3, 0], components: [Light: {shadows: true}]}
- {template: Models/Lirra.glb}
)";
  for (int i = 0; i < 500; ++i) {
    room += engine::Format("- {{position: [{0}, 0, {1}], scale: 0.5, components: [MeshRenderer: {2}]}}\n",
                           i % 20 - 10, i / 20 - 5, i % 3 == 0 ? "Cylinder" : "Cube");
  }
  test::TestGame game;
  game.Load(room);
  state.counters["draw calls"] = test::MeasureFrame().DrawCalls;
  const bench::CountAllocations counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(test::MeasureFrame());
}
BENCHMARK(Room500)->Name("Render/Room500")->Unit(benchmark::kMillisecond);

}  // namespace

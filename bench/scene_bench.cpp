/*
 * Times a world of ten thousand objects in two ways: whole steps in which each object turns
 * itself, and reads of world poses down parent chains whose roots have just turned.
 */
#include "allocations.h"
#include "engine/scene/component.h"

namespace {

using namespace engine;

class Spinner : public Component {
  void OnUpdate() override { Owner().Rotate(Step_); }

  Quaternion Step_ = AngleAxis(1, Axis::Up);
};

void Rotate10k(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10'000; ++i) Object::Create("Spinner").AddComponent<Spinner>();
  // Stepped before counting starts, so that the work of the first steps stays out of the figures.
  world.Step();
  world.Step();
  const bench::CountAllocations counter(state);
  for (auto _ : state) world.Step();
}
BENCHMARK(Rotate10k)->Name("Scene/Rotate10k")->Unit(benchmark::kMillisecond);

void WorldPose10k(benchmark::State& state) {
  constexpr size_t Depth = 10;
  const World world;
  std::vector<Object*> links;
  for (size_t i = 0; i < 10'000; ++i) {
    // Links 0 to 9 form one chain, 10 to 19 the next.
    links.push_back(&Object::Create("Link", i % Depth == 0 ? nullptr : links.back()));
    links.back()->SetLocalPosition(Axis::Forward);
  }
  const Quaternion step = AngleAxis(1, Axis::Up);
  const bench::CountAllocations counter(state);
  for (auto _ : state) {
    // Turning a root changes the world pose of the nine links below it too.
    for (size_t i = 0; i < links.size(); i += Depth) links[i]->Rotate(step);
    for (const Object* link : links) benchmark::DoNotOptimize(link->WorldPose());
  }
}
BENCHMARK(WorldPose10k)->Name("Scene/WorldPose10k")->Unit(benchmark::kMillisecond);

}  // namespace

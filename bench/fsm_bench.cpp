#include "allocations.h"
#include "support/test_game.h"

namespace {

/// Half of the machines wait for an event, and half count down a long wait.
void Idle1k(benchmark::State& state) {
  std::string scene;
  for (int i = 0; i < 500; ++i) {
    scene += "- components: [LevelFsm: {states: {Idle: {on: {GO: Done}}, Done: {}}}]\n";
    scene += "- components: [LevelFsm: {states: {Idle: {do: [Wait: .inf], next: Done}, Done: {}}}]\n";
  }
  test::TestGame game;
  game.Load(scene).Step(3);
  const bench::CountAllocations counter(state);
  for (auto _ : state) game.Step();
}
BENCHMARK(Idle1k)->Name("Fsm/Idle1k")->Unit(benchmark::kMicrosecond);

}  // namespace

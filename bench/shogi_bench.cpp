/*
 * Times a search of depth five from a newly set up game, and reports the moves examined per
 * second.
 */
#include "allocations.h"
#include "game/shogi/rules/model.h"

namespace {

using namespace game::DobutsuShogi;

void Search5(benchmark::State& state) {
  Model model;
  model.SetupGame(false);
  AI ai({.ThinkDepth = 5, .PruneLv = 3});
  int64_t examined = 0;
  {
    // The scope ends the allocation count before the "moves" counter is added.
    const bench::CountAllocations counter(state);
    for (auto _ : state) {
      benchmark::DoNotOptimize(ai.Think(model, {}));
      examined += ai.ExaminedMoves();
    }
  }
  state.counters["moves"] = {static_cast<double>(examined), benchmark::Counter::kIsRate};
}
BENCHMARK(Search5)->Name("Shogi/Search5")->Unit(benchmark::kMillisecond);

}  // namespace

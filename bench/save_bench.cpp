#include <benchmark/benchmark.h>

#include "engine/core/format.h"
#include "engine/storage/cipher.h"
#include "engine/storage/key_value_store.h"
#include "game/frame/save/format/record_format.h"
#include "support/folders.h"

namespace {

std::string EncodeSlot(const game::UserData& slot) {
  return engine::ToBase64(
      engine::Encrypt(game::save_format::Serialize(slot), {"sixteen-byte-key", "sixteen-byte-iv!"}));
}

game::UserData SlotOfHundredAreas() {
  game::UserData slot;
  for (int area = 0; area < 100; ++area)
    slot.AreaRecords.push_back({engine::Format("Area{0:03}", area), {2, 1}});
  slot.CurrentAreaInfo = {"Area099", std::vector{0, 2}};
  slot.PreviousAreaInfo = {"Area098", std::vector{1}};
  return slot;
}

/// From the record to its text and checksum. The aim is 0.2 ms.
void SaveSlot(benchmark::State& state) {
  const game::UserData slot = SlotOfHundredAreas();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Hash128(EncodeSlot(slot)));
}
BENCHMARK(SaveSlot)->Name("Save/Slot")->Unit(benchmark::kMillisecond);

/// Making a changed slot durable. It depends on the disk that holds the temporary folder.
void SaveFlush(benchmark::State& state) {
  const test::TemporaryFolder folder;
  engine::KeyValueStore store;
  store.Open(folder.Path());
  game::UserData slot = SlotOfHundredAreas();
  for (auto _ : state) {
    state.PauseTiming();
    ++slot.LoopCount;
    store.SetString("UserData0", EncodeSlot(slot));
    state.ResumeTiming();
    if (!store.Flush()) state.SkipWithError("The flush failed");
  }
}
BENCHMARK(SaveFlush)->Name("Save/Flush")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

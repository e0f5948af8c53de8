#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/core/format.h"
#include "engine/storage/cipher.h"
#include "engine/storage/key_value_store.h"
#include "game/frame/save/format/record_format.h"
#include "support/folders.h"

namespace {

template <class Record>
std::string Encode(const Record& record) {
  return engine::ToBase64(
      engine::Encrypt(game::save_format::Serialize(record), {"sixteen-byte-key", "sixteen-byte-iv!"}));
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
  for (auto _ : state) benchmark::DoNotOptimize(engine::Hash128(Encode(slot)));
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
    store.SetString("UserData0", Encode(slot));
    state.ResumeTiming();
    if (!store.Flush()) state.SkipWithError("The flush failed");
  }
}
BENCHMARK(SaveFlush)->Name("Save/Flush")->Unit(benchmark::kMillisecond)->UseRealTime();

/// A store as a played game leaves it: two slots, the system record with trophies, and achievements.
void SaveAPlayedGame(const std::filesystem::path& folder) {
  engine::KeyValueStore store;
  store.Open(folder);
  game::SystemData system;
  for (int trophy = 0; trophy < 5; ++trophy)
    system.TrophyProgressList().push_back({engine::Format("T{0}", trophy)});
  store.SetString("SystemData", Encode(system));
  for (int slot = 0; slot < 2; ++slot) {
    const std::string text = Encode(SlotOfHundredAreas());
    store.SetString(engine::Format("Checksum{0}", slot), engine::Hash128(text));
    store.SetString(engine::Format("UserData{0}", slot), text);
  }
  for (int achievement = 0; achievement < 5; ++achievement)
    store.SetString(engine::Format("Achievement.A{0}", achievement), "Achieved");
  if (!store.Flush()) throw std::runtime_error("The store could not be written");
}

/// Opening that store at start: reading it whole, after SQLite's check of every page. The aim is well under a
/// millisecond.
void SaveOpen(benchmark::State& state) {
  const test::TemporaryFolder folder;
  SaveAPlayedGame(folder.Path());
  for (auto _ : state) {
    engine::KeyValueStore store;
    store.Open(folder.Path());
    if (!store.HasKey("SystemData")) state.SkipWithError("The store was not read");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.Path() / "store.sqlite"));
}
BENCHMARK(SaveOpen)->Name("Save/Open")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The check alone, as opening the store runs it.
void SaveCheck(benchmark::State& state) {
  const test::TemporaryFolder folder;
  SaveAPlayedGame(folder.Path());
  sqlite3* database = nullptr;
  sqlite3_open_v2((folder.Path() / "store.sqlite").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    if (sqlite3_exec(database, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError("The check failed");
  }
  sqlite3_close(database);
}
BENCHMARK(SaveCheck)->Name("Save/Check")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

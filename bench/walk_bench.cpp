#include "allocations.h"
#include "game/body/ik/ik_manager.h"
#include "support/walking.h"

namespace {

/// All of Lirra's body, with her navigation, physics and ribbon, on her way to and fro round a wall.
/// What it allocates is for new paths and for the log, which tests leave on.
void Errand(benchmark::State& state) {
  test::WalkingRoom room;
  room.Body->GetComponentInChildren<game::IKManager>()->SetLookAtTarget(room.Game.Find("Pillar"), 0);
  const test::WalkingRoom::Order orders[] = {room.PreciseOrderTo({-3, 0, 3}, 0),
                                             room.PreciseOrderTo({-3, 0, -3}, 90)};
  size_t errands = 0;
  const bench::CountAllocations counter(state);
  for (auto _ : state) {
    if (room.Locomotion->CurrentNavigationState() == test::WalkingRoom::Agent::NavigationState::Stop) {
      room.Locomotion->StartNavigation(orders[errands++ % 2]);
    }
    room.Game.World().Step();
  }
}
BENCHMARK(Errand)->Name("Character/Errand")->Unit(benchmark::kMicrosecond);

}  // namespace

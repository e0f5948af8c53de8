// The ways through the Workshop, by device input alone.
#pragma once

#include <string_view>

#include "support/test_game.h"

namespace test {

/// Has the lever "Red", "Blue" or "Go" pulled once.
void PullWorkshopLever(TestGame& game, std::string_view lever);
/// Has the rope "Left" or "Right" cut.
void CutWorkshopRope(TestGame& game, std::string_view rope);

/// Drops the medal into the basket. It needs both ropes whole.
void WinMedalInWorkshop(TestGame& game);
/// From the points as they are on entry: brings the train to the station, and runs until the door has opened.
void BringTrainIn(TestGame& game);
/// Goes through the open door. It returns as the area change begins: follow it with AwaitArea.
void LeaveWorkshop(TestGame& game);

/// All three of the above, from the room as it is on entry.
void SolveWorkshop(TestGame& game);

}  // namespace test

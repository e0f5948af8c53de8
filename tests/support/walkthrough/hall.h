// The ways through the Hall, by device input alone. Each starts in the room as it is on entry.
#pragma once

#include "support/test_game.h"

namespace test {

enum class HallExit { Gallery, Workshop };

/// Has the sun's lever pulled and takes a door. It returns as the area change begins: follow it with
/// AwaitArea.
void SolveHall(TestGame& game, HallExit exit = HallExit::Gallery);
/// Has the moon's lever pulled. It returns as the phantom comes, some seconds before the game over.
void LoseInHall(TestGame& game);
/// Has the box brought to the player's side.
void FetchBoxInHall(TestGame& game);
/// Shakes both hands, and runs until she has come and waved.
void CallLirraInHall(TestGame& game);

}  // namespace test

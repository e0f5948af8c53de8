// A scripted player who takes the game up in whatever state it is, looks at it before each move, and acts by
// device input alone.
#pragma once

#include <string>

#include "support/test_game.h"

namespace test {

/// Makes the one move that leads on from here, or waits a moment. It answers why the move failed, and "" when
/// it did not: one may well fail while somebody else has a hand on the device.
std::string MakeNextMove(TestGame& game);

/// Sits properly again, and plays until it has left an area by its exit and entered the next; a change that
/// is under way, or a game over, does not count. Throws, saying where it is stuck, when `limit` passes first.
void GoOn(TestGame& game, Duration limit = 15min);

}  // namespace test

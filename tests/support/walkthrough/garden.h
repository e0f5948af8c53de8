// The way through the Garden, by device input alone.
#pragma once

#include "support/test_game.h"

namespace test {

/// Hears her welcome out, asks for the flowers, and runs until she has brought them and the ending starts.
void AskForFlowers(TestGame& game);
/// The same, and then watches the ending. It returns as the area change begins: follow it with AwaitArea.
void FinishGarden(TestGame& game);

}  // namespace test

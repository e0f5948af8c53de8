#pragma once

#include "support/test_game.h"

namespace test {

/// From the room as it is on entry, has the mirror, the half mirror and the prism turned, by device input
/// alone. It returns as the last turn begins, some twenty seconds before the room is left: follow it with
/// AwaitArea.
void SolveGallery(TestGame& game);

}  // namespace test

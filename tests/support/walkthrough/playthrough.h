// The whole game in two sittings, by device input alone. Each starts the game as the program does, on the
// store that the caller has chosen, and throws when the game does not go along.
#pragma once

#include "support/test_game.h"

namespace test {

/// How long the scripted player looks at a screen before going on.
inline constexpr Duration Glance = 2s;

/// From a first start, choosing the language at that index, through every screen of the title; then the Hall,
/// a game over and a retry, the Gallery, and into the Workshop.
void PlayFirstSitting(TestGame& game, size_t language = 0);

/// Continues from the store to the true end, through the credits, and back to the title.
void PlaySecondSitting(TestGame& game);

}  // namespace test

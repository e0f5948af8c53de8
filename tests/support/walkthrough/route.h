// The way from area to area, by device input alone.
#pragma once

#include <string>
#include <string_view>

#include "support/test_game.h"

namespace test {

/// The area that is being played, "GameOver" at the retry book, and "" during a change.
std::string Whereabouts();

/// Runs until the change that is under way, or else the next one, has ended, and answers where it led.
std::string AwaitNextArea(TestGame& game, Duration limit = 90s);

/// Does what it takes to leave the present area, from the state in which it is on entry, and answers the next
/// one once that has been entered. In "Main" it starts slot 0 from the title; at the retry book it tries
/// again.
std::string PlayArea(TestGame& game);

/// Plays area after area until that one has been entered. Throws when the game ends first.
void PlayUntil(TestGame& game, std::string_view area);

}  // namespace test

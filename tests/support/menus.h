// The out-of-game screens and the retry book, worked by device input alone.
#pragma once

#include <string_view>

#include "support/test_game.h"

namespace test {

/// Waits until the button shows and the pointer is charged, looks at the button and presses. It returns when
/// the shot has ended, and throws when the button never shows.
void Choose(TestGame& game, std::string_view button);

/// From the logo to the title screen. On a first start it chooses the language at that index. It
/// looks at the logo and the languages for `glance` each.
void PassToTitle(TestGame& game, size_t language = 0, Duration glance = 0s);

/// From the title screen into the game in that slot.
void StartSlot(TestGame& game, int32_t slot);

}  // namespace test

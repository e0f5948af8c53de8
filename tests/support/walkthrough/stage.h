// The ways through the Stage, by what a player sees there and through the device alone.
#pragma once

#include <string_view>

#include "support/test_game.h"

namespace test {

/// Runs until the board over the stage shows a cue: "Rehearse", "Wait", "Now" or "Leave". Throws when it does
/// not.
void AwaitCue(TestGame& game, std::string_view cue);

/// From the entry until the area change through the gate has begun.
void WinBattle(TestGame& game);

/// From the entry until the phantom has struck, for want of a call. The game over follows by itself.
void LoseBattle(TestGame& game);

}  // namespace test

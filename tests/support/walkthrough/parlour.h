// The way through the Parlour. The scripted player sees the position, and acts by device input alone.
#pragma once

#include "game/shogi/rules/model.h"
#include "support/test_game.h"

namespace test {

/// The game that is being played on the table "Shogi".
const game::DobutsuShogi::Model& ShogiGame(TestGame& game);
/// Runs until the table waits for the player's move (true), or is quiet after the game's end (false).
bool AwaitShogiTurn(TestGame& game);
/// Shoots at the move's piece, then at its target. Throws when the table does not take the move.
void MakeShogiMove(TestGame& game, const game::DobutsuShogi::Move& move);
/// What a strong player would do now.
game::DobutsuShogi::Move BestShogiMove(TestGame& game);

/// Plays the present game to a win and takes the door. It returns as the area change begins: follow it with
/// AwaitArea.
void WinShogi(TestGame& game);

}  // namespace test

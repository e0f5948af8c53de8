/*
 * Keeps the array of cells and each piece's own position index in step, for the opening setup and
 * for single placements.
 */
#include "game/shogi/rules/board.h"

#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

void Board::Reset(std::span<const Move> player1_moves, std::span<const Move> player2_moves) {
  PiecesOnBoard = {};
  for (const std::span<const Move> moves : {player1_moves, player2_moves}) {
    for (const Move& move : moves) Put(move.Piece, move.ToIndex);
  }
}

// Does not clear the cell that the piece came from; the caller has to.
void Board::Put(const std::shared_ptr<Piece>& piece, int32_t index) {
  PiecesOnBoard.at(index) = piece;
  piece->SetPositionIndex(index);
}

}  // namespace game::DobutsuShogi

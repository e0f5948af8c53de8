/*
 * Creates pieces and lists where each can go from its cell or from the hand. The lists check only
 * the board's edge and the occupants, while capturing and its undoing change owner, cell and
 * promotion.
 */
#include "game/shogi/rules/piece.h"

#include "engine/core/log.h"

namespace game::DobutsuShogi {

std::shared_ptr<Piece> Piece::Create(Const::PieceKind kind, bool is_player1) {
  std::shared_ptr<Piece> piece;
  switch (kind) {
    case Const::PieceKind::Lion: piece = std::make_shared<LionPiece>(); break;
    case Const::PieceKind::Elephant: piece = std::make_shared<ElephantPiece>(); break;
    case Const::PieceKind::Giraffe: piece = std::make_shared<GiraffePiece>(); break;
    case Const::PieceKind::Chick: piece = std::make_shared<ChickPiece>(); break;
    default: return nullptr;
  }
  piece->Player1Piece_ = is_player1;
  return piece;
}

std::vector<Move> Piece::GetPossibleMoves(const Board& board) {
  std::vector<Move> moves;
  if (PositionIndex_ < 0) {
    if (GetKind() != Const::PieceKind::Lion) AddPossibleMovesOnDrop(board, moves);
    return moves;
  }
  // Only a piece with a front turns round: Player 1's chick steps by (0, -1), Player 2's by (0,
  // 1).
  const int32_t facing = HasFront() && !Player1Piece_ ? -1 : 1;
  for (const IntVector2 step : Steps()) {
    const int32_t target = Board::XY2Index(PositionX() + facing * step.X, PositionY() + facing * step.Y);
    if (target < 0) continue;
    const std::shared_ptr<Piece>& occupant = board.PiecesOnBoard[target];
    if (!occupant || occupant->Player1Piece_ != Player1Piece_)
      moves.emplace_back(PositionIndex_, target, shared_from_this());
  }
  return moves;
}

void Piece::AddPossibleMovesOnDrop(const Board& board, std::vector<Move>& moves) {
  for (int32_t cell = 0; cell < Const::BoardSize; ++cell) {
    if (!board.PiecesOnBoard[cell]) moves.emplace_back(InHand, cell, shared_from_this());
  }
}

void Piece::Promote() { engine::Log::Error("成れない駒です"); }

void Piece::Capture(bool captured_by_player1) {
  Player1Piece_ = captured_by_player1;
  PositionIndex_ = InHand;
  // A hen goes to the hand as a chick, so MoveResult has to remember the promotion for the undo.
  IsPromotion_ = false;
}

// Reverses Capture: the owner flips back to the side that lost the piece. Taking it out of the
// capturer's hand is left to the caller.
void Piece::UndoCapture(Board& board, const MoveResult& result) {
  board.Put(shared_from_this(), result.ToIndex);
  Player1Piece_ = !Player1Piece_;
  if (result.CapturePromotionPiece) Promote();
}

}  // namespace game::DobutsuShogi

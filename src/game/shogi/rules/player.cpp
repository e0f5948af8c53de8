/*
 * Keeps one side's captured pieces by kind and joins their drops with the board moves into one
 * list. Captures come in through AddPiece, which also changes the piece's owner; RemovePiece takes
 * out that very object, not just one of its kind. Hand picks the list for a kind, and the other
 * hand methods build on it.
 */
#include "game/shogi/rules/player.h"

#include "engine/core/log.h"

namespace game::DobutsuShogi {
namespace {

using enum Const::PieceKind;

void LogUnknownKind() { engine::Log::Error("不明な駒タイプ"); }

}  // namespace

std::array<Move, 4> Player::Reset(bool is_player1) {
  IsPlayer1_ = is_player1;
  MyLionPieces_ = MyElephantPieces_ = MyGiraffePieces_ = MyChickPieces_ = {};
  // Player 2's layout is Player 1's, turned round.
  const auto place = [is_player1](Const::PieceKind kind, int32_t cell) {
    // With 12 cells, Player 2's lion goes to 12 - 1 - 10 = 1 and its chick to 4. The pieces start
    // in hand, so these moves are drops.
    return Move(InHand, is_player1 ? cell : Const::BoardSize - 1 - cell, Piece::Create(kind, is_player1));
  };
  return {place(Lion, 10), place(Elephant, 9), place(Giraffe, 11), place(Chick, 7)};
}

std::vector<Move> Player::GetPossibleMoves(const Board& board) const {
  std::vector<Move> moves;
  const auto add = [&](Piece& piece) {
    const std::vector<Move> own = piece.GetPossibleMoves(board);
    moves.insert(moves.end(), own.begin(), own.end());
  };
  for (const auto& piece : board.PiecesOnBoard) {
    if (piece && piece->Player1Piece() == IsPlayer1_) add(*piece);
  }
  for (const Const::PieceKind kind : {Elephant, Giraffe, Chick}) {
    for (const auto& piece : *Hand(kind)) {
      add(*piece);
      // Pieces of one kind in a hand have the same drops, so the first piece's are enough for a
      // computer.
      if (UseAI_) break;
    }
  }
  return moves;
}

const Player::Pieces* Player::Hand(Const::PieceKind kind) const {
  switch (kind) {
    case Lion: return &MyLionPieces_;
    case Elephant: return &MyElephantPieces_;
    case Giraffe: return &MyGiraffePieces_;
    case Chick: return &MyChickPieces_;
    default: return nullptr;
  }
}

Player::Pieces* Player::EditHand(Const::PieceKind kind) {
  const Pieces* const hand = Hand(kind);
  if (!hand) LogUnknownKind();
  return const_cast<Pieces*>(hand);
}

void Player::AddPiece(const std::shared_ptr<Piece>& piece) {
  Pieces* const hand = EditHand(piece->GetKind());
  if (!hand) return;
  hand->push_back(piece);
  piece->Capture(IsPlayer1_);
}

void Player::RemovePiece(const std::shared_ptr<Piece>& piece) {
  if (Pieces* const hand = EditHand(piece->GetKind())) std::erase(*hand, piece);
}

std::shared_ptr<Piece> Player::GetPiece(Const::PieceKind kind) const {
  const Pieces* const hand = Hand(kind);
  return hand && !hand->empty() ? hand->front() : nullptr;
}

int32_t Player::GetPieceCount(Const::PieceKind kind) const {
  const Pieces* const hand = Hand(kind);
  if (!hand) LogUnknownKind();
  return hand ? static_cast<int32_t>(hand->size()) : 0;
}

std::vector<std::shared_ptr<Piece>> Player::GetAllPiece() const {
  Pieces all;
  for (const Const::PieceKind kind : {Lion, Elephant, Giraffe, Chick})
    all.insert(all.end(), Hand(kind)->begin(), Hand(kind)->end());
  return all;
}

// A board move takes whatever stands on its starting cell, and its kind is not compared. The piece
// is null for an empty cell, a cell beyond the board or a hand without that kind, so callers must
// check it.
Move Player::Command(Move move, const Board& board) const {
  if (!move.IsDrop()) {
    move.Piece = move.FromIndex < Const::BoardSize ? board.PiecesOnBoard[move.FromIndex] : nullptr;
  } else if (Hand(move.PieceKind)) {
    move.Piece = GetPiece(move.PieceKind);
  } else {
    engine::Log::Error("棋譜に示された駒のタイプが不正です : {0}", move.PieceKind);
  }
  return move;
}

Move Player::Think(const Model&, std::stop_token) {
  engine::Log::Error("思考未対応のプレイヤーです");
  return {};
}

// The hand is left out because it holds shared pointers: copying them would let the twin change
// the original's pieces.
std::unique_ptr<Player> Player::CloneEmptyHanded() const {
  std::unique_ptr<Player> twin = MakeTwin();
  twin->IsPlayer1_ = IsPlayer1_;
  return twin;
}

}  // namespace game::DobutsuShogi

#pragma once

#include <memory>
#include <string>

#include "game/shogi/rules/const.h"

namespace game::DobutsuShogi {

class Piece;

/// The cell index of a piece that is in a hand.
inline constexpr int32_t InHand = -1;

struct Move {
  Move() = default;
  Move(int32_t from_index, int32_t to_index, std::shared_ptr<DobutsuShogi::Piece> piece);
  Move(int32_t from_index, int32_t to_index, Const::PieceKind kind)
      : FromIndex(from_index), ToIndex(to_index), PieceKind(kind) {}

  bool IsDrop() const { return FromIndex < 0; }
  std::string ToString() const;

  int32_t FromIndex = InHand;
  int32_t ToIndex = InHand;
  std::shared_ptr<DobutsuShogi::Piece> Piece;  ///< Null in a move that was read from a record.
  Const::PieceKind PieceKind = Const::PieceKind::Invalid;
};

/// What a move did.
struct MoveResult {
  int32_t TurnCount = 0;  ///< From 1 in the history; 0 in what SubmitMove returns.
  int32_t FromIndex = InHand;
  int32_t ToIndex = InHand;
  std::shared_ptr<DobutsuShogi::Piece> Piece;
  std::shared_ptr<DobutsuShogi::Piece> CapturedPiece;
  bool CapturePromotionPiece = false;  ///< The captured piece was a hen.
  bool Caught = false;                 ///< It took the lion.
  bool Tried = false;                  ///< A lion reached its far row in safety.
  bool Checkmate = false;              ///< The moved piece now attacks the lion.
  bool Promotion = false;
  bool TrySoon = false;      ///< A lion stands one row before its far row.
  bool PromoteSoon = false;  ///< Likewise a chick or hen.
};

}  // namespace game::DobutsuShogi

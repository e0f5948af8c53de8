/*
 * Builds a move that carries its piece, and turns a move into Japanese text in which cells appear
 * as plain indices.
 */
#include "game/shogi/rules/move.h"

#include "engine/core/format.h"
#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

// PieceKind reads the member Piece, so Piece must stay declared before it in Move.
Move::Move(int32_t from_index, int32_t to_index, std::shared_ptr<DobutsuShogi::Piece> piece)
    : FromIndex(from_index),
      ToIndex(to_index),
      Piece(std::move(piece)),
      PieceKind(Piece ? Piece->GetKind() : Const::PieceKind::Invalid) {}

std::string Move::ToString() const {
  const std::string_view name = Piece ? Piece->GetName() : "";
  if (IsDrop()) return engine::Format("持ち駒の<{0}>を<{1}>へ置く", name, ToIndex);
  return engine::Format("<{0}>から<{1}>へ{2}を移動", FromIndex, ToIndex, name);
}

}  // namespace game::DobutsuShogi

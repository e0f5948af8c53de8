#pragma once

#include <array>
#include <memory>
#include <span>

#include "game/shogi/rules/move.h"

namespace game::DobutsuShogi {

/// A cell, or a step from one cell to another.
struct IntVector2 {
  int32_t X, Y;
};

/// Cell = x + 3 y. Player 1 sits at row 3 and moves towards row 0.
struct Board {
  /// -1 off the board.
  static constexpr int32_t XY2Index(int32_t x, int32_t y) {
    return x >= 0 && x < Const::ColumnSize && y >= 0 && y < Const::RowSize ? x + Const::ColumnSize * y : -1;
  }
  /// (-1, -1) off the board.
  static constexpr IntVector2 Index2XY(int32_t index) {
    if (index < 0 || index >= Const::BoardSize) return {-1, -1};
    return {index % Const::ColumnSize, index / Const::ColumnSize};
  }
  /// The opponent's half.
  static constexpr bool IsDeepArea(int32_t index, bool is_player1) {
    return is_player1 ? index < 6 : index >= 6;
  }
  /// The far row.
  static constexpr bool IsDeepestColumn(int32_t index, bool is_player1) {
    return is_player1 ? index < 3 : index >= 9 && index <= 11;
  }

  /// Clears the board and puts each move's piece on its target.
  void Reset(std::span<const Move> player1_moves, std::span<const Move> player2_moves);
  void Put(const std::shared_ptr<Piece>& piece, int32_t index);

  std::array<std::shared_ptr<Piece>, Const::BoardSize> PiecesOnBoard;
};

}  // namespace game::DobutsuShogi

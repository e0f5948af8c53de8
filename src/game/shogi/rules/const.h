#pragma once

#include <cstdint>

/// Animal shogi: the 3 x 4 game, its computer opponent, and the table at which it is played.
namespace game::DobutsuShogi::Const {

inline constexpr int32_t ColumnSize = 3;
inline constexpr int32_t RowSize = 4;
inline constexpr int32_t BoardSize = ColumnSize * RowSize;
inline constexpr int32_t PieceMaxNum = 8;
inline constexpr int32_t PieceMaxNumByKind = 2;
/// One more occurrence of a position is a draw.
inline constexpr int32_t AllowSameStateCount = 2;

/// A hen is a promoted Chick.
enum class PieceKind { Invalid = -1, Lion, Elephant, Giraffe, Chick };
enum class Result { None, WinPlayer1, WinPlayer2, Draw };

}  // namespace game::DobutsuShogi::Const

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

class Model;
struct AIMove;
class AIMoveList;

/// The position as the search sees it: a small value that is copied for every move examined.
/// An "AI index" is a cell, or from 12 on a slot of a hand.
class AIModel {
 public:
  /// Chick, hen, elephant, giraffe, lion. Odd values are Player 1's.
  enum class CellType : uint8_t {
    None,
    HiyokoP1,
    HiyokoP2,
    NiwatoriP1,
    NiwatoriP2,
    ZouP1,
    ZouP2,
    KirinP1,
    KirinP2,
    LionP1,
    LionP2,
    Max,
  };

  // Each side's far row, from Top up to but not including Btm.
  static constexpr int32_t InnermostAIIndexTopP1 = 0, InnermostAIIndexBtmP1 = 3;
  static constexpr int32_t InnermostAIIndexTopP2 = 9, InnermostAIIndexBtmP2 = 12;
  // The hands' slots.
  static constexpr int32_t AIIndexTopCaptureP1 = 12, AIIndexTopCaptureP2 = 16;
  static constexpr int32_t AIIndexTopCaptureToriP1 = 12, AIIndexTopCaptureToriP2 = 16;
  static constexpr int32_t AIIndexTopCaptureZouP1 = 13, AIIndexTopCaptureZouP2 = 17;
  static constexpr int32_t AIIndexTopCaptureKirinP1 = 14, AIIndexTopCaptureKirinP2 = 18;
  static constexpr int32_t AIIndexTopCaptureLionF = 15, AIIndexTopCaptureLionS = 19;

  /// An empty board.
  AIModel() = default;
  explicit AIModel(const Model& model);
  AIModel Clone() const { return *this; }

  bool IsPlayer1Turn() const { return IsPlayer1Turn_; }
  /// What is on a cell, or what a slot is for. Any other index is logged and gives None.
  CellType GetCellType(int32_t ai_index) const;
  /// The number of pieces in a slot.
  int32_t CaptureNum(int32_t slot) const { return CaptureNum_[slot - AIIndexTopCaptureP1]; }
  const std::array<CellType, Const::BoardSize>& Cells() const { return Board_; }

  /// Narrowed to taking the lion, or to answering an attack on one's own, where that applies.
  AIMoveList GetPossibleMoves() const;
  void SubmitMove(AIMove move);

  bool IsCatch(bool is_player1) const {
    return CaptureNum(is_player1 ? AIIndexTopCaptureLionF : AIIndexTopCaptureLionS) > 0;
  }
  /// That side's lion stands on its far row, safe or not.
  bool IsTry(bool is_player1) const;
  bool IsCheckmate() const { return CheckmateAIIndexP1_ != -1 || CheckmateAIIndexP2_ != -1; }
  /// The lowest cell from which that side's lion is attacked, or -1.
  int32_t GetCheckmateAIIndex(bool is_player1) const;
  /// The same value as State::CreateStateHash gives.
  uint64_t CreateHash() const;

  static CellType GetCellType(const Piece* piece);
  static Const::PieceKind GetPieceKind(int32_t slot);
  static Const::PieceKind GetPieceKind(CellType type);
  static bool GetPiecePromotion(CellType type) {
    return type == CellType::NiwatoriP1 || type == CellType::NiwatoriP2;
  }
  /// True for a piece of Player 1.
  static bool GetCellTypeTurn(CellType type) { return static_cast<int>(type) % 2 == 1; }
  static std::shared_ptr<Piece> CreatePiece(CellType type, int32_t index, bool is_player1);

 private:
  static bool IsInnermost(int32_t cell, bool is_player1);
  void AddDrops(uint32_t empty_cells, AIMoveList& moves) const;
  void FindAttackers();

  std::array<CellType, Const::BoardSize> Board_{};
  std::array<uint8_t, 8> CaptureNum_{};             // by slot: Player 1's four, then Player 2's
  int8_t LionAIIndexP1_ = -1, LionAIIndexP2_ = -1;  // a caught lion keeps its last cell
  int8_t CheckmateAIIndexP1_ = -1, CheckmateAIIndexP2_ = -1;
  bool IsPlayer1Turn_ = false;
};

struct AIMove {
  std::string ToString() const;

  int8_t FromAIIndex;
  int8_t ToAIIndex;
  AIModel::CellType CellType;  ///< Before the move.
};

/// The moves of one position, on the stack.
class AIMoveList {
 public:
  void Add(int32_t from, int32_t to, AIModel::CellType type) {
    Moves_[Count_++] = {static_cast<int8_t>(from), static_cast<int8_t>(to), type};
  }
  const AIMove* begin() const { return Moves_.data(); }
  const AIMove* end() const { return Moves_.data() + Count_; }

 private:
  std::array<AIMove, 72> Moves_;  // seven pieces have at most 36 steps; three kinds have at most 33 drops
  size_t Count_ = 0;
};

}  // namespace game::DobutsuShogi

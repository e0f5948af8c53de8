#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/shogi/rules/board.h"

namespace game::DobutsuShogi {

/// One physical piece, the same object for a whole game wherever it goes.
class Piece : public std::enable_shared_from_this<Piece> {
 public:
  /// A new piece in its owner's hand; null for a kind that is none of the four.
  static std::shared_ptr<Piece> Create(Const::PieceKind kind, bool is_player1);

  virtual ~Piece() = default;

  virtual Const::PieceKind GetKind() const { return Const::PieceKind::Invalid; }
  virtual std::string_view GetName() const { return ""; }
  /// Its steps, or its drops while it is in a hand. Moves that leave the lion under attack are listed too.
  std::vector<Move> GetPossibleMoves(const Board& board);
  virtual void Promote();

  /// The cell, or InHand.
  int32_t PositionIndex() const { return PositionIndex_; }
  int32_t PositionX() const { return Board::Index2XY(PositionIndex_).X; }
  int32_t PositionY() const { return Board::Index2XY(PositionIndex_).Y; }
  bool Player1Piece() const { return Player1Piece_; }
  bool IsPromotion() const { return IsPromotion_; }

  void SetPositionIndex(int32_t index) { PositionIndex_ = index; }
  void Unpromote() { IsPromotion_ = false; }
  void Capture(bool captured_by_player1);
  void UndoCapture(Board& board, const MoveResult& result);

 protected:
  /// In the order in which they are tried.
  virtual std::span<const IntVector2> Steps() const = 0;
  /// Whether its steps, which are written for Player 1, turn round for Player 2.
  virtual bool HasFront() const { return false; }

  bool IsPromotion_ = false;

 private:
  void AddPossibleMovesOnDrop(const Board& board, std::vector<Move>& moves);

  int32_t PositionIndex_ = InHand;
  bool Player1Piece_ = false;
};

class LionPiece final : public Piece {
 public:
  static constexpr std::array<IntVector2, 8> MoveableOffset{
      {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  Const::PieceKind GetKind() const override { return Const::PieceKind::Lion; }
  std::string_view GetName() const override { return "ライオン"; }

 private:
  std::span<const IntVector2> Steps() const override { return MoveableOffset; }
};

class ElephantPiece final : public Piece {
 public:
  static constexpr std::array<IntVector2, 4> MoveableOffset{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

  Const::PieceKind GetKind() const override { return Const::PieceKind::Elephant; }
  std::string_view GetName() const override { return "象"; }

 private:
  std::span<const IntVector2> Steps() const override { return MoveableOffset; }
};

class GiraffePiece final : public Piece {
 public:
  static constexpr std::array<IntVector2, 4> MoveableOffset{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  Const::PieceKind GetKind() const override { return Const::PieceKind::Giraffe; }
  std::string_view GetName() const override { return "キリン"; }

 private:
  std::span<const IntVector2> Steps() const override { return MoveableOffset; }
};

class ChickPiece final : public Piece {
 public:
  static constexpr std::array<IntVector2, 1> ChickMoveableOffsetForPlayer1{{{0, -1}}};
  static constexpr std::array<IntVector2, 6> HenMoveableOffsetForPlayer1{
      {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}}};

  Const::PieceKind GetKind() const override { return Const::PieceKind::Chick; }
  std::string_view GetName() const override { return IsPromotion_ ? "ニワトリ" : "ヒヨコ"; }
  void Promote() override { IsPromotion_ = true; }

 private:
  std::span<const IntVector2> Steps() const override {
    if (IsPromotion_) return HenMoveableOffsetForPlayer1;
    return ChickMoveableOffsetForPlayer1;
  }
  bool HasFront() const override { return true; }
};

using AllPieces = std::array<std::shared_ptr<Piece>, Const::PieceMaxNum>;

}  // namespace game::DobutsuShogi

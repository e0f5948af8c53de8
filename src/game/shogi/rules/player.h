#pragma once

#include <array>
#include <memory>
#include <stop_token>
#include <vector>

#include "game/shogi/rules/ai.h"
#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

class Model;

/// One side of the game, and the pieces in its hand.
class Player {
 public:
  virtual ~Player() = default;

  bool GetIsPlayer1() const { return IsPlayer1_; }
  bool UseAI() const { return UseAI_; }

  /// Empties the hand, and answers the moves that place four new pieces.
  std::array<Move, 4> Reset(bool is_player1);
  /// Board moves cell by cell, then drops. A user's list has the drops of each piece; a computer's, of each
  /// kind.
  std::vector<Move> GetPossibleMoves(const Board& board) const;

  void AddPiece(const std::shared_ptr<Piece>& piece);
  void RemovePiece(const std::shared_ptr<Piece>& piece);
  /// The earliest captured of that kind, or null.
  std::shared_ptr<Piece> GetPiece(Const::PieceKind kind) const;
  int32_t GetPieceCount(Const::PieceKind kind) const;
  std::vector<std::shared_ptr<Piece>> GetAllPiece() const;

  /// The move with its piece filled in, from the board or the hand.
  Move Command(Move move, const Board& board) const;

  virtual Move Think(const Model& model, std::stop_token token);
  /// The same side and thinker, with an empty hand.
  std::unique_ptr<Player> CloneEmptyHanded() const;

 protected:
  explicit Player(bool use_ai) : UseAI_(use_ai) {}

 private:
  using Pieces = std::vector<std::shared_ptr<Piece>>;

  virtual std::unique_ptr<Player> MakeTwin() const = 0;
  /// Null for a kind that is none of the four.
  const Pieces* Hand(Const::PieceKind kind) const;
  /// Likewise, and logs it.
  Pieces* EditHand(Const::PieceKind kind);

  bool IsPlayer1_ = false;
  bool UseAI_;
  Pieces MyLionPieces_, MyElephantPieces_, MyGiraffePieces_, MyChickPieces_;
};

class UserPlayer final : public Player {
 public:
  UserPlayer() : Player(false) {}

 private:
  std::unique_ptr<Player> MakeTwin() const override { return std::make_unique<UserPlayer>(); }
};

class ComputerPlayer final : public Player {
 public:
  explicit ComputerPlayer(AI ai) : Player(true), AI_(std::move(ai)) {}

  Move Think(const Model& model, std::stop_token token) override {
    return AI_.Think(model, std::move(token));
  }

 private:
  std::unique_ptr<Player> MakeTwin() const override { return std::make_unique<ComputerPlayer>(AI_); }

  AI AI_;
};

}  // namespace game::DobutsuShogi

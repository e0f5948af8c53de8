#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/workers.h"
#include "game/shogi/rules/player.h"
#include "game/shogi/rules/record.h"
#include "game/shogi/rules/state.h"

namespace game::DobutsuShogi {

/// One game and its rules. Call SetGamePlayer and SetupGame, then submit moves until there is a result.
class Model {
 public:
  /// A side with no setting is a user's.
  void SetGamePlayer(const std::optional<AISetting>& player1, const std::optional<AISetting>& player2);
  /// Starts a game, and replays the record up to its first line that is not a possible move.
  void SetupGame(bool start_player1, std::string_view record = {});
  /// The move must be one of GetCurrentPlayerPossibleMoves.
  MoveResult SubmitMove(const Move& move);
  void Undo();

  /// The side to move thinks on a worker, on a copy of the game. Back on the main thread the move is
  /// submitted and `done` gets its result. If the token was cancelled by then, `done` gets none and the model
  /// is not touched: cancel before changing or destroying the model.
  void ThinkMoveAsync(engine::Workers& workers, std::stop_token token,
                      std::function<void(std::optional<MoveResult>)> done);

  std::vector<Move> GetCurrentPlayerPossibleMoves() const {
    return GetCurrentPlayer().GetPossibleMoves(Board_);
  }
  bool IsUserTurn() const { return !GetCurrentPlayer().UseAI(); }
  std::optional<MoveResult> GetLastMoveResult() const;
  std::string GetRecordString() const { return Record::CreateStringRecord(MoveHistory_.History()); }
  int32_t GetMoveHistoryCount() const { return static_cast<int32_t>(MoveHistory_.History().size()); }

  const Player& Player1() const { return *Player1_; }
  const Player& Player2() const { return *Player2_; }
  const Player& GetCurrentPlayer() const { return Side(IsPlayer1Turn_); }
  const Player& GetNextPlayer() const { return Side(!IsPlayer1Turn_); }
  const Board& GetBoard() const { return Board_; }
  const State& GetState() const { return State_; }
  /// In the order of their first cells.
  const AllPieces& GetAllPieces() const { return CachedAllPieces_; }
  bool IsPlayer1Turn() const { return IsPlayer1Turn_; }
  Const::Result GameResult() const { return GameResult_; }

 private:
  Player& Side(bool is_player1) const { return is_player1 ? *Player1_ : *Player2_; }
  /// The position and its past hashes, with pieces and players of its own.
  Model Snapshot() const;
  void Replay(std::string_view record);
  void WinForMover();

  // Asked once the piece stands on its target.
  static bool CheckPromotion(const Move& move);
  static bool CheckPromoteSoon(const Move& move);
  static bool CheckTrySoon(const Move& move);
  bool CheckCheckmate(const Move& move) const;
  bool CheckTry(const Move& move) const;

  std::unique_ptr<Player> Player1_ = std::make_unique<UserPlayer>();
  std::unique_ptr<Player> Player2_ = std::make_unique<UserPlayer>();
  Board Board_;
  MoveHistory MoveHistory_;
  State State_;
  bool IsPlayer1Turn_ = false;
  Const::Result GameResult_ = Const::Result::None;
  AllPieces CachedAllPieces_;
};

}  // namespace game::DobutsuShogi

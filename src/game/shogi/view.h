#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/prelude.h"
#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

/// Shows a game and passes on the player's wishes. It never sees the model: its requests go to the listeners
/// that the Presenter fills in, and the Presenter answers through the reports.
class View : public engine::Component {
 public:
  struct Listeners {
    engine::Callback<int32_t, int32_t, bool, bool, bool> OnSetupGameListener;
    engine::Callback<> OnStartGameListener;
    engine::Callback<const Move&> OnSubmitUserMoveListener;
    engine::Callback<> OnThinkComputerMoveListener;
    engine::Callback<> OnUndoListener;
    std::function<std::string()> OnRequestRecordListener;
    engine::Callback<const std::string&> OnSetupGameWithRecordListener;
  };

  void SetListeners(Listeners listeners) { Listeners_ = std::move(listeners); }
  void OnFinalize() { Listeners_ = {}; }

  /// From OnStartGame until there is a result.
  bool IsPlaying() const { return IsPlaying_; }
  Const::Result GameResult() const { return GameResult_; }
  bool IsPlayer1Turn() const { return IsPlayer1Turn_; }
  bool IsUserTurn() const { return IsUserTurn_; }
  const std::vector<Move>& PossibleMoves() const { return PossibleMoves_; }
  virtual bool IsGameSet() const { return GameResult_ != Const::Result::None; }

  // Requests

  /// A level below 0 is a human's side.
  virtual void OnSetupGame(int32_t player1_ai_level, int32_t player2_ai_level, bool start_player1,
                           bool move_immediate, bool keep_transform) {
    Listeners_.OnSetupGameListener(player1_ai_level, player2_ai_level, start_player1, move_immediate,
                                   keep_transform);
  }
  virtual void OnStartGame() {
    IsPlaying_ = true;
    Listeners_.OnStartGameListener();
  }
  virtual void OnSubmitUserMove(const Move& move) { Listeners_.OnSubmitUserMoveListener(move); }
  virtual void OnThinkComputerMove() { Listeners_.OnThinkComputerMoveListener(); }
  virtual void OnUndo() { Listeners_.OnUndoListener(); }
  virtual std::string OnRequestRecord() {
    return Listeners_.OnRequestRecordListener ? Listeners_.OnRequestRecordListener() : "";
  }
  virtual void OnSetupGameWithRecord(const std::string& record) {
    Listeners_.OnSetupGameWithRecordListener(record);
  }

  // Reports

  virtual void LayoutAllPieces(const AllPieces& /*all_pieces*/, bool /*move_immediate*/,
                               bool /*keep_transform*/) {}
  /// `is_player1_turn` names the side that made the move.
  virtual void SetMoveResult(bool /*is_player1_turn*/, const MoveResult& /*result*/) {}
  virtual void SetSideAndMoves(bool is_player1_turn, bool is_user_turn, std::vector<Move> possible_moves,
                               const std::optional<MoveResult>& /*last_move_result*/) {
    IsUserTurn_ = is_user_turn;
    IsPlayer1Turn_ = is_player1_turn;
    PossibleMoves_ = std::move(possible_moves);
  }
  virtual void SetGameResult(Const::Result result) {
    GameResult_ = result;
    if (result != Const::Result::None) IsPlaying_ = false;
  }

 protected:
  void OnDestroy() override { OnFinalize(); }

 private:
  Listeners Listeners_;
  bool IsPlaying_ = false;
  Const::Result GameResult_ = Const::Result::None;
  bool IsPlayer1Turn_ = false;
  bool IsUserTurn_ = false;
  std::vector<Move> PossibleMoves_;
};

}  // namespace game::DobutsuShogi

/*
 * Connects the view to the game model. The view's listeners change the model, and the outcome goes
 * back as a layout, a move result, the possible moves or the game's result. Each listener that
 * changes the game first cancels a running think, so that a computer move meant for the old
 * position is not waited for.
 */
#include "game/shogi/presenter.h"

namespace game::DobutsuShogi {

void Presenter::Describe(engine::Fields<Presenter>& fields) {
  fields.Add("_View", &Presenter::View_).Required();
  fields.Add("_AISettings", &Presenter::AISettings_);
}

void Presenter::OnCreate() {
  if (!View_) return;
  View_->SetListeners({
      .OnSetupGameListener = {this, &Presenter::SetupGame},
      .OnStartGameListener = {this, &Presenter::StartGame},
      .OnSubmitUserMoveListener = {this, &Presenter::SubmitUserMove},
      .OnThinkComputerMoveListener = {this, &Presenter::ThinkComputerMove},
      .OnUndoListener = {this, &Presenter::Undo},
      .OnRequestRecordListener = [self = Ref(this)] { return self ? self->RequestRecord() : ""; },
      .OnSetupGameWithRecordListener = {this, &Presenter::SetupGameWithRecord},
  });
}

// A negative level means no AI setting for that side. A level beyond the table is logged and falls
// back to the last row: with 3 rows, level 5 gives row 2. An empty or absent table gives the
// default setting.
std::optional<AISetting> Presenter::SettingOf(int32_t level) const {
  if (level < 0) return std::nullopt;
  const int32_t count = AISettings_ ? AISettings_->GetCount() : 0;
  if (level >= count) Log::Error("{0}: there is no opponent of level {1}", Name(), level);
  return count == 0 ? AISetting() : AISetting(AISettings_->Get(std::min(level, count - 1)));
}

void Presenter::SetupGame(int32_t player1_ai_lv, int32_t player2_ai_lv, bool start_player1,
                          bool move_immediate, bool keep_transform) {
  CancelThink();
  Model_.SetGamePlayer(SettingOf(player1_ai_lv), SettingOf(player2_ai_lv));
  Model_.SetupGame(start_player1);
  View_->LayoutAllPieces(Model_.GetAllPieces(), move_immediate, keep_transform);
  View_->SetGameResult(Model_.GameResult());
}

void Presenter::SetupGameWithRecord(const std::string& record) {
  CancelThink();
  // Neither side gets an AI setting when a game is restored from a record.
  Model_.SetGamePlayer(std::nullopt, std::nullopt);
  Model_.SetupGame(true, record);
  View_->LayoutAllPieces(Model_.GetAllPieces(), true, false);
  View_->SetGameResult(Model_.GameResult());
}

void Presenter::SubmitUserMove(const Move& move) {
  CancelThink();
  ReportMove(Model_.SubmitMove(move));
}

void Presenter::ThinkComputerMove() {
  CancelThink();
  // The token comes from the fresh source that CancelThink has just put in place. A cancelled
  // think arrives in the callback without a result and is only logged.
  Model_.ThinkMoveAsync(engine::World::Current().GetWorkers(), CancellationTokenSource_.get_token(),
                        [self = Ref(this)](const std::optional<MoveResult>& result) {
                          if (result) return self->ReportMove(*result);
                          Log::Info("[Presenter] ComputerPlayer ThinkTask Canceled.\n{0}",
                                    ThinkCanceled().what());
                        });
}

void Presenter::Undo() {
  CancelThink();
  Model_.Undo();
  View_->LayoutAllPieces(Model_.GetAllPieces(), true, false);
  ReportSideToMove();
  View_->SetGameResult(Model_.GameResult());
}

// A stop source cannot be reset once stopped, so a new one takes its place for the next think.
void Presenter::CancelThink() { std::exchange(CancellationTokenSource_, std::stop_source()).request_stop(); }

void Presenter::ReportMove(const MoveResult& result) {
  if (!View_) return;
  // The model has already passed the turn on, so the negation names the side that moved.
  View_->SetMoveResult(!Model_.IsPlayer1Turn(), result);
  // A finished game shows its result and offers no further moves.
  if (Model_.GameResult() != Const::Result::None) return View_->SetGameResult(Model_.GameResult());
  ReportSideToMove();
}

void Presenter::ReportSideToMove() {
  View_->SetSideAndMoves(Model_.IsPlayer1Turn(), Model_.IsUserTurn(), Model_.GetCurrentPlayerPossibleMoves(),
                         Model_.GetLastMoveResult());
}

}  // namespace game::DobutsuShogi

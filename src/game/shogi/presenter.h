#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "game/shogi/ai_settings.h"
#include "game/shogi/rules/model.h"
#include "game/shogi/view.h"

namespace game::DobutsuShogi {

/// Stands between the rules and a View: carries out its requests, and reports what follows from them.
class Presenter : public engine::Component {
 public:
  static void Describe(engine::Fields<Presenter>& fields);

  const Model& GetModel() const { return Model_; }

  /// A level below 0 is a human's side.
  void SetupGame(int32_t player1_ai_lv, int32_t player2_ai_lv, bool start_player1, bool move_immediate,
                 bool keep_transform);
  void StartGame() { ReportSideToMove(); }
  void SubmitUserMove(const Move& move);
  /// Returns at once; the move is reported in a later frame.
  void ThinkComputerMove();
  void Undo();
  std::string RequestRecord() const { return Model_.GetRecordString(); }
  /// Sets up a game between two humans.
  void SetupGameWithRecord(const std::string& record);

 private:
  void OnCreate() override;
  void OnDestroy() override { CancelThink(); }

  std::optional<AISetting> SettingOf(int32_t level) const;
  /// Makes sure that a think in progress never reaches the model.
  void CancelThink();
  void ReportMove(const MoveResult& result);
  void ReportSideToMove();

  Ref<View> View_;
  std::shared_ptr<AISettings> AISettings_;
  Model Model_;
  std::stop_source CancellationTokenSource_;
};

}  // namespace game::DobutsuShogi

/*
 * Lets level logic start a series on the table view, read its score and change its voices. Act
 * finds the view through the configured object and passes it to the subclass's ActOn; when there
 * is none, it logs a warning and does nothing else. Describe registers the fields that each action
 * reads or writes.
 */
#include "game/shogi/scripting/shogi_actions.h"

namespace game {

using DobutsuShogi::DobutsuShogiView;

void DobutsuShogiAction::Describe(engine::Fields<DobutsuShogiAction>& fields) {
  fields.Add("DobutsuShogiViewObject", &DobutsuShogiAction::DobutsuShogiViewObject_);
}

void DobutsuShogiAction::Act() {
  if (const auto view = DobutsuShogiViewObject_.Find<DobutsuShogiView>()) return ActOn(*view);
  Log::Warning("{0}: {1} is given no DobutsuShogiView", OwnerName(), Name());
}

void DobutsuShogiPlay::Describe(engine::Fields<DobutsuShogiPlay>& fields) {
  // Brings in the view object's field, which Act needs to find the view.
  fields.Inherit<DobutsuShogiAction>();
  fields.Add("IsUserFirstPlayer", &DobutsuShogiPlay::IsUserFirstPlayer_);
  fields.Add("EnemyAILevel", &DobutsuShogiPlay::EnemyAILevel_);
  fields.Add("AfterEventFSMObject", &DobutsuShogiPlay::AfterEventFSMObject_)
      .Note("activated after each game");
}

void DobutsuShogiPlay::ActOn(DobutsuShogiView& view) {
  engine::Callback<> after_event;
  // With no object set the callback stays empty, and the series is started all the same.
  if (const Ref<Object> object = AfterEventFSMObject_.Value())
    after_event = {object.Get(), [object] { object->SetActive(true); }};
  view.Initialize(-1, EnemyAILevel_.Value(), IsUserFirstPlayer_.Value(), std::move(after_event));
}

void DobutsuShogiGetResult::Describe(engine::Fields<DobutsuShogiGetResult>& fields) {
  fields.Inherit<DobutsuShogiAction>();
  fields.Add("BattleCountVar", &DobutsuShogiGetResult::BattleCountVar_);
  fields.Add("IsUserWinVar", &DobutsuShogiGetResult::IsUserWinVar_).Note("left alone while a game runs");
}

void DobutsuShogiGetResult::ActOn(DobutsuShogiView& view) {
  BattleCountVar_.Set(view.PlayCount());
  // The user is read as Player 1 whoever moves first: a finished game gives false only for
  // WinPlayer2.
  if (view.IsGameSet()) IsUserWinVar_.Set(view.GameResult() != DobutsuShogi::Const::Result::WinPlayer2);
}

void DobutsuShogiChangeVoiceTable::Describe(engine::Fields<DobutsuShogiChangeVoiceTable>& fields) {
  fields.Inherit<DobutsuShogiAction>();
  fields.Add("VoiceTableObject", &DobutsuShogiChangeVoiceTable::VoiceTableObject_);
}

}  // namespace game

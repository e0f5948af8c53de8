// The actions with which level logic runs a series of games.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/shogi/table/dobutsu_shogi_view.h"

namespace game {

/// An action on the table view that sits on an object.
class DobutsuShogiAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<DobutsuShogiAction>& fields);

 private:
  void Act() final;
  virtual void ActOn(DobutsuShogi::DobutsuShogiView& view) = 0;

  engine::FsmObject DobutsuShogiViewObject_;
};

/// Starts a series of the player against the computer.
class DobutsuShogiPlay : public DobutsuShogiAction {
 public:
  static void Describe(engine::Fields<DobutsuShogiPlay>& fields);

 private:
  void ActOn(DobutsuShogi::DobutsuShogiView& view) override;

  engine::FsmBool IsUserFirstPlayer_ = false;
  engine::FsmInt EnemyAILevel_ = 1;
  engine::FsmObject AfterEventFSMObject_;
};

/// Reads how many games there have been, and whether the player won the last. A draw counts as a win.
class DobutsuShogiGetResult : public DobutsuShogiAction {
 public:
  static void Describe(engine::Fields<DobutsuShogiGetResult>& fields);

 private:
  void ActOn(DobutsuShogi::DobutsuShogiView& view) override;

  engine::FsmInt BattleCountVar_;
  engine::FsmBool IsUserWinVar_;
};

/// Goes on to the clean-up and the next game.
class DobutsuShogiEndAfterEvent : public DobutsuShogiAction {
  void ActOn(DobutsuShogi::DobutsuShogiView& view) override { view.EndAfterEvent(); }
};

class DobutsuShogiChangeVoiceTable : public DobutsuShogiAction {
 public:
  static void Describe(engine::Fields<DobutsuShogiChangeVoiceTable>& fields);

 private:
  void ActOn(DobutsuShogi::DobutsuShogiView& view) override { view.SetVoiceTable(VoiceTableObject_.Value()); }

  engine::FsmAsset<DobutsuShogi::DobutsuShogiVoiceTableSO> VoiceTableObject_;
};

}  // namespace game

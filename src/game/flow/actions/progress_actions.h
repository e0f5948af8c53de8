// The actions through which level logic reads and reports the game's progress.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/trophies/trophy_setting_so.h"

namespace game {

/// Reports a trophy event. Those that count areas take the current area as their condition id.
class UpdateTrophy : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<UpdateTrophy>& fields);

 private:
  void Act() override;

  engine::FsmEnum<TrophyType> TrophyType_ = TrophyType::AreaClear;
  engine::FsmString TrophyConditionId_;
  engine::FsmBool IsDebugTrophyCondition_ = false;
};

/// Decides whether the game-over movie plays: it does after the first game over in an area only.
class GameOverVideoIsSkip : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<GameOverVideoIsSkip>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override { DecideIfPossible(); }

  /// False while there is no restart area.
  bool DecideIfPossible();

  engine::FsmEvent SkipEvent_;
  engine::FsmEvent NotSkipEvent_;
  bool WaitSetRestartArea_ = false;
};

/// Names the game-over movie, which goes by the number of areas that have had a game over.
class GetGameOverVideoName : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<GetGameOverVideoName>& fields);

 private:
  void Act() override;

  engine::FsmString GameOverNameVar_;
};

/// Tells whether the area has just been entered again after a game over in it.
class IsRestartedArea : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<IsRestartedArea>& fields);

 private:
  void Act() override;

  engine::FsmEvent TrueEvent_;
  engine::FsmEvent FalseEvent_;
};

}  // namespace game

/*
 * Lets state machines report trophies and choose what follows a game over. The actions keep no
 * progress themselves but ask the managers and the current save slot when they run. Two different
 * counts are in play: GameOverVideoIsSkip looks at the game overs within one area,
 * GetGameOverVideoName at how many areas have had one.
 */
#include "game/flow/actions/progress_actions.h"

#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/game_utils.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/trophies/trophy_manager.h"

namespace game {

void UpdateTrophy::Describe(engine::Fields<UpdateTrophy>& fields) {
  fields.Add("TrophyType", &UpdateTrophy::TrophyType_);
  fields.Add("TrophyConditionId", &UpdateTrophy::TrophyConditionId_).Note("for Condition and TrophyCount");
  fields.Add("IsDebugTrophyCondition", &UpdateTrophy::IsDebugTrophyCondition_)
      .Note("takes TrophyConditionId whatever the type");
  fields.Shorthand("TrophyType");
}

void UpdateTrophy::Act() {
  const Ref<TrophyManager> trophies = TrophyManager::Instance();
  if (!trophies) return;
  const TrophyType type = TrophyType_.Value();
  // The debug flag forces the written id even on a type that counts areas. Without the flag such a
  // type reports the current area, or nothing when there is no game manager.
  if (!CountsAreas(type) || IsDebugTrophyCondition_.Value()) {
    trophies->UpdateTrophyProgress({type, TrophyConditionId_.Value()});
  } else if (const Ref<GameManager> game = GameManager::Instance()) {
    trophies->UpdateTrophyProgress({type, game->CurrentAreaName()});
  }
}

void GameOverVideoIsSkip::Describe(engine::Fields<GameOverVideoIsSkip>& fields) {
  fields.Add("SkipEvent", &GameOverVideoIsSkip::SkipEvent_);
  fields.Add("NotSkipEvent", &GameOverVideoIsSkip::NotSkipEvent_);
  fields.Add("WaitSetRestartArea", &GameOverVideoIsSkip::WaitSetRestartArea_);
}

void GameOverVideoIsSkip::OnEnter() {
  if (DecideIfPossible()) return;
  Log::Warning("GameOverVideoIsSkip:リスタートエリアが設定されていません。State={0},SceneObject={1}",
               StateName(), OwnerName());
  // With the wait set, the action stays in its state and OnUpdate tries again until a restart area
  // is named. Otherwise it finishes here and sends neither event.
  if (!WaitSetRestartArea_) Finish();
}

bool GameOverVideoIsSkip::DecideIfPossible() {
  const std::string area_name = GameUtils::RestartAreaName();
  if (area_name.empty()) return false;
  const UserData* const slot = SaveDataManager::CurrentUserData();
  // A count of 1 sends NotSkipEvent, and 2 or more sends SkipEvent. With 0, or without a slot,
  // there is a warning and no event, but the action still finishes.
  if (const int32_t count = slot ? slot->GetGameOverCount(area_name) : 0; count > 0) {
    Send(count == 1 ? NotSkipEvent_ : SkipEvent_);
  } else {
    Log::Warning(
        "GameOverVideoIsSkip:リスタートエリアが一度もゲームオーバーになっていません。"
        "State={0},SceneObject={1},AreaName={2}",
        StateName(), OwnerName(), area_name);
  }
  Finish();
  return true;
}

void GetGameOverVideoName::Describe(engine::Fields<GetGameOverVideoName>& fields) {
  fields.Add("GameOverNameVar", &GetGameOverVideoName::GameOverNameVar_);
  fields.Shorthand("GameOverNameVar");
}

void GetGameOverVideoName::Act() {
  const Ref<GameManager> game = GameManager::Instance();
  const int32_t count = game ? game->GetAreaManager()->CalcGameOverAreaCount() : 0;
  if (count < 1) Log::Warning("ゲームオーバーの回数が不正です");
  // Raised to 1 so that a name comes out in any case: 0 and 1 both give gameover1, and 3 gives
  // gameover3.
  GameOverNameVar_.Set(engine::Format("gameover{0}", std::max(count, 1)));
}

void IsRestartedArea::Describe(engine::Fields<IsRestartedArea>& fields) {
  fields.Add("TrueEvent", &IsRestartedArea::TrueEvent_);
  fields.Add("FalseEvent", &IsRestartedArea::FalseEvent_);
}

void IsRestartedArea::Act() {
  const Ref<GameManager> game = GameManager::Instance();
  // Without a game manager the answer is FalseEvent. GameManager::CoChangeArea works the restart
  // out anew at each change.
  Send(game && game->IsAreaRestarted() ? TrueEvent_ : FalseEvent_);
}

}  // namespace game

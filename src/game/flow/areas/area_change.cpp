// The game manager's area change.

#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/room.h"
#include "game/flow/monitor/monitor_room.h"
#include "game/frame/framework.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/scenes/scene_controller.h"
#include "game/frame/view/screen_fade.h"
#include "game/scripting/bridge/fsm_bugfix_patch.h"

namespace game {

using engine::NextFrame;
using engine::Sequence;

// Guards against overlapping changes: a request made while another runs is dropped, not queued,
// until CoChangeArea lowers the flag at its end. The old scene's name is taken now, because it is
// still needed after that scene has been unloaded.
void GameManager::ChangeArea(std::string next_area_name, std::string next_scene_name, Color fade_color,
                             std::shared_ptr<MonitorRoomDemoParam> monitor_room_demo_param,
                             bool is_update_prev_area, std::string prev_area_name) {
  if (std::exchange(IsLoading_, true)) return;
  Run(CoChangeArea({.AreaName = std::move(next_area_name),
                    .SceneName = std::move(next_scene_name),
                    .FadeColor = fade_color,
                    .Demo = std::move(monitor_room_demo_param),
                    .IsUpdatePrevArea = is_update_prev_area,
                    .PrevAreaName = std::move(prev_area_name),
                    .PreviousSceneName = CurrentAreaScene_ ? CurrentAreaScene_->Name() : ""}));
}

// A room runs its own sequences, so that a fault in one ends that alone and not the change.

Sequence GameManager::CoChangeArea(Change change) {
  if (CurrentRoom_) co_await CoLeaveRoom(change);
  // Must come before TakeUpScene, which overwrites PreviousAreaName_. Once A has led to the
  // game-over scene that name is A, so going back to A counts as a restart and going to B does
  // not.
  IsAreaRestarted_ = change.PreviousSceneName == GameOverSceneName && PreviousAreaName_ == change.AreaName;
  co_await CoReplaceScene(change);

  // After a failure the view stays faded.
  if (TakeUpScene(change)) co_await CurrentRoom_->Run(CurrentRoom_->EnterAreaAsync());
  if (CurrentRoom_) {
    // Comes after the room's entry sequence, so the exits are saved in the state in which that
    // leaves them.
    SavePosition(change);
    // Not at start-up, where it would hold back the logo.
    if (!change.PreviousSceneName.empty()) engine::Global<engine::Graphics>().WarmUp();
    if (!CurrentRoom_->DontFadeInChangeArea()) ScreenFade::PlayMain(Color::Clear, AreaChangeEndFadeTime_);
  }
  // Has to be reached after a failure too, or ChangeArea would drop every later request.
  IsLoading_ = false;
  Log::Info("----- エリアチェンジ完了 ----- ");
}

Sequence GameManager::CoLeaveRoom(Change change) {
  ScreenFade::PlayMain(change.FadeColor, AreaChangeStartFadeTime_);
  co_await engine::While(ScreenFade::IsFading);
  Log::Info("Exit Area [{0}]", CurrentAreaName_);
  // Frames have passed during the fade, so the room is tested again.
  if (CurrentRoom_) co_await CurrentRoom_->Run(CurrentRoom_->ExitAreaAsync());

  if (change.Demo && MonitorRoom_) MonitorRoom_->Enter(change.Demo, nullptr, true, true);
  // A movie is read before the next scene is.
  while (MonitorRoom_ && MonitorRoom_->IsLoading()) co_await NextFrame();
}

/// The new scene is created before the old one is destroyed.
Sequence GameManager::CoReplaceScene(Change change) {
  // Paired with the restore after the load; the two calls bracket the creation of the new scene.
  FsmBugfixPatch::FsmGlobalVarsTempSave();
  const std::shared_ptr<engine::SceneLoad> load = SceneController::AddSceneAsync(change.SceneName);
  if (CurrentRoom_) {
    // The hold lasts until the demo has ended and the old room is inactive, and is lifted before
    // the load is awaited. At start-up there is no room to wait for, and so no hold.
    load->SetHeld(true);
    if (change.Demo) {
      while (MonitorRoom_ && !MonitorRoom_->IsDemoFinished()) co_await NextFrame();
      if (MonitorRoom_) MonitorRoom_->Exit(true);
    }
    if (CurrentRoom_) CurrentRoom_->Owner().SetActive(false);
    load->SetHeld(false);
  }
  co_await load;
  FsmBugfixPatch::FsmGlobalVarsRestore();
  co_await NextFrame();

  if (CurrentAreaScene_) {
    co_await SceneController::UnloadSceneAsync(CurrentAreaScene_);
    co_await NextFrame();
    // The new scene is loaded by now, so assets that both scenes share are still in use and stay.
    engine::Global<engine::Assets>().ReleaseUnused();
  }
  // Assigned last, as the unloading above needs the old scene.
  CurrentAreaScene_ = load->GetScene();
}

// On a broken scene the area names stay as they were. When just the room is missing, they have
// already moved on and CurrentRoom_ is empty.
bool GameManager::TakeUpScene(const Change& change) {
  if (!CurrentAreaScene_ || !CurrentAreaScene_->IsLoaded()) {
    Log::Error("読み込んだシーン[{0}]が壊れている可能性があります", change.SceneName);
    return false;
  }
  Log::Info("Enter Area [{0}]", change.AreaName);
  // Has to be set before CurrentAreaName_ is replaced: from A to B it becomes A, unless the caller
  // named another area.
  PreviousAreaName_ = change.PrevAreaName.empty() ? CurrentAreaName_ : change.PrevAreaName;
  CurrentAreaName_ = change.AreaName;
  SceneController::SetActiveScene(*CurrentAreaScene_);
  CurrentRoom_ = SceneController::FindComponent<Room>(CurrentAreaScene_);
  if (!CurrentRoom_) Log::Error("読み込んだエリア[{0}]にRoomコンポーネントがありません", change.AreaName);
  return static_cast<bool>(CurrentRoom_);
}

void GameManager::SavePosition(const Change& change) {
  const AreaSO::Data* const area = change.AreaName.empty() ? nullptr : CurrentArea();
  UserData* const slot = SaveDataManager::CurrentUserData();
  // A plain scene, or an area without IsSave, leaves the slot untouched.
  if (!area || !slot || !area->IsSave) return;

  // Takes the slot's last saved area before the next line replaces it. That need not be the area
  // just left: from A through an unsaved B to C, the slot's previous area becomes A.
  if (change.IsUpdatePrevArea && !PreviousAreaName_.empty()) slot->PreviousAreaInfo = slot->CurrentAreaInfo;
  slot->CurrentAreaInfo = {change.AreaName, CurrentRoom_->GetCurrentExits()};
  // Time spent in the menus is not play time.
  if (change.PreviousSceneName == MainSceneName) Framework::Instance()->SetProgressTimer(0);
  // A failed save is only logged, and the area change goes on.
  if (!SaveDataManager::Instance()->SaveUserData()) Log::Warning("ユーザーデータ保存失敗");
}

}  // namespace game

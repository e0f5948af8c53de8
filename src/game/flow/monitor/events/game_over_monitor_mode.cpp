/*
 * Offers a way past a scene to a player who has already lost in the current area. OnEnable decides
 * whether the offer stands, and OnUpdate turns button presses into steps: the first fades over to
 * a monitoring camera, the second activates the FSM that changes the area. The fade runs as a
 * coroutine beside further presses, so it checks IsSkipped_ before opening the view. Neither the
 * running nor the skipped flag is cleared again, so an instance goes through this once.
 */
#include "game/flow/monitor/events/game_over_monitor_mode.h"

#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/room.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/vr/vr_controller.h"

namespace game {
namespace {

constexpr float FadeOutTime = 0.333f;  // seconds
constexpr float FadeInTime = 0.5f;
constexpr float AreaVolume = 0.1f;  // of the area's sounds, heard through the monitors

// Without a save slot or a game manager the answer is no.
bool HasLostHere() {
  const UserData* const slot = SaveDataManager::CurrentUserData();
  return slot && GameManager::IsExists() &&
         slot->GetGameOverCount(GameManager::Instance()->CurrentAreaName()) > 0;
}

}  // namespace

void GameOverMonitorMode::Describe(engine::Fields<GameOverMonitorMode>& fields) {
  fields.Add("_ChangeAreaFSM", &GameOverMonitorMode::ChangeAreaFSM_)
      .Required()
      .Note("on an inactive object; the second press activates it");
  fields.Add("_MonitorRoomEvent", &GameOverMonitorMode::MonitorRoomEvent_);
  fields.Add("_ObjectRootOnEnabled", &GameOverMonitorMode::ObjectRootOnEnabled_)
      .Note("shown from the first press on");
}

void GameOverMonitorMode::OnCreate() {
  Owner().SetActive(false);
  if (ObjectRootOnEnabled_) ObjectRootOnEnabled_->SetActive(false);
}

void GameOverMonitorMode::OnEnable() {
  // Decided once for each activation; a count that changes later is not noticed until the next
  // one.
  IsAvailable_ = HasLostHere();
  if (!IsAvailable_) Log::Info("一度もゲームオーバーになっていないので、モニターモードは起動出来ません");
}

void GameOverMonitorMode::OnUpdate() {
  const Ref<VRController> controller = IsAvailable_ ? VRController::Ready() : nullptr;
  if (!controller || !controller->GetPointerButtonDown()) return;
  if (!IsMonitorModeRunning_) {
    // One press takes one step, and presses after the second do nothing.
    StartMonitorMode();
  } else if (!IsSkipped_) {
    Skip();
  }
}

void GameOverMonitorMode::StartMonitorMode() {
  Run(CoStartMonitorMode(FadeOutTime));
  if (ObjectRootOnEnabled_) ObjectRootOnEnabled_->SetActive(true);
  // Set at once rather than after the fade, so a second press within those 0.333 s already skips.
  IsMonitorModeRunning_ = true;
}

void GameOverMonitorMode::Skip() {
  if (ChangeAreaFSM_) ChangeAreaFSM_->Owner().SetActive(true);
  IsSkipped_ = true;
}

engine::Sequence GameOverMonitorMode::CoStartMonitorMode(float fade_out_time) {
  // The ambience and the picture fade over the same time and are gone together.
  if (const auto ambience = Room::CurrentAmbience()) ambience->Stop(fade_out_time);
  ScreenFade::PlayMain(Color::Black, fade_out_time);
  co_await engine::Seconds(fade_out_time);
  // A skip during the fade leaves the screen black and the view closed, as the area change is
  // already under way.
  if (IsSkipped_) co_return;

  // The index is read only now, so ChangeCamera(2) before or during the fade opens the view on
  // camera 2; without a call it is camera 0.
  if (MonitorRoomEvent_) MonitorRoomEvent_->ChangeMonitorCamera(CurrentCameraIndex_, true);
  if (SoundManager::IsExists()) SoundManager::Instance()->SetConvert3DTo2DMode(AreaVolume);
  ScreenFade::PlayMain(Color::Clear, FadeInTime);
}

void GameOverMonitorMode::ChangeCamera(int32_t camera_index) {
  // Stored in both cases: while the view is closed, this is the reservation that
  // CoStartMonitorMode picks up.
  CurrentCameraIndex_ = camera_index;
  if (MonitorRoomEvent_ && MonitorRoomEvent_->IsPlaying()) {
    MonitorRoomEvent_->ChangeMonitorCamera(CurrentCameraIndex_, true);
  } else {
    Log::Info("モニターモードのカメラを{0}番で予約しました", CurrentCameraIndex_);
  }
}

}  // namespace game

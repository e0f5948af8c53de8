/*
 * Looks after the background music and gives access to the area table and the monitor room; the
 * area change itself is in area_change.cpp. One handle is kept for the music, so starting a track
 * first stops the one before. The monitor room is optional, and without one the calls meant for it
 * do nothing or answer false.
 */
#include "game/flow/areas/game_manager.h"

#include "game/flow/monitor/monitor_room.h"
#include "game/scripting/bridge/fsm_bugfix_patch.h"

namespace game {

void GameManager::Describe(engine::Fields<GameManager>& fields) {
  fields.Add("_AreaChangeStartFadeTime", &GameManager::AreaChangeStartFadeTime_);
  fields.Add("_AreaChangeEndFadeTime", &GameManager::AreaChangeEndFadeTime_);
  fields.Add("_AreaManager", &GameManager::AreaManager_).Required();
  fields.Add("_FsmGUI", &GameManager::FsmGUI_).Note("destroyed at start");
  fields.Add("_CrossReticleParent", &GameManager::CrossReticleParent_).Note("destroyed at creation");
  fields.Add("_CrossReticle", &GameManager::CrossReticle_).Note("unused");
  fields.Add("CrossReticleColor", &GameManager::CrossReticleColor_).Note("unused");
}

void GameManager::OnCreate() {
  // Registers this object only if CheckInstance accepts it; the reticle goes either way.
  if (CheckInstance()) GameFlow::Register(this);
  if (CrossReticleParent_) CrossReticleParent_->Destroy();
}

void GameManager::OnStart() {
  if (FsmGUI_) FsmGUI_->Destroy();
}

void GameManager::OnDestroy() {
  StopBGM(-1);
  FsmBugfixPatch::FsmGlobalVarsRelease();
}

// The old track is given a fade-out of 1 as the new one starts, so the two can overlap. A fade-in
// of 0 or less becomes NoFadeIn, and without a sound manager the handle stays empty.
void GameManager::PlayBGM(const std::string& id, float volume, bool loop, float fade_in_time) {
  StopBGM(1);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    BGMHandle_ = sounds->Play2D(id, volume, loop, fade_in_time > 0 ? fade_in_time : NoFadeIn);
  }
}

void GameManager::StopBGM(float fade_out_time) {
  // OnDestroy comes here too, when the sound manager may already be gone. The handle is cleared in
  // any case, so a second stop does nothing.
  if (BGMHandle_ && SoundManager::IsExists()) SoundManager::Instance()->Stop(BGMHandle_, fade_out_time);
  BGMHandle_ = {};
}

// None means an unknown area, and an empty string a known area without that exit. A group's name
// is returned as it stands, not resolved.
std::optional<std::string> GameManager::ExitTarget(std::string_view area_name, int32_t exit_no) const {
  const AreaSO::Data* const row = AreaManager_->GetAreaData(area_name);
  return row ? std::optional(row->GetNextArea(exit_no)) : std::nullopt;
}

void GameManager::SetMonitorRoom(Ref<MonitorRoom> monitor_room) {
  MonitorRoom_ = monitor_room;
  // The monitor room is switched off as soon as it is handed over. An empty reference just
  // replaces the one held.
  if (MonitorRoom_) MonitorRoom_->Owner().SetActive(false);
}

bool GameManager::IsMonitorDemoPlaying() const { return MonitorRoom_ && MonitorRoom_->IsDemoPlaying(); }

void GameManager::BindDisplaysToTimeline(engine::PlayableDirector& director) {
  if (MonitorRoom_) MonitorRoom_->BindDisplaysToTimeline(director);
}

void GameManager::SetResolverReferences(engine::PlayableDirector& director) {
  if (MonitorRoom_) MonitorRoom_->SetResolverReferences(director);
}

}  // namespace game

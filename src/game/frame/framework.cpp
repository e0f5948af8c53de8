/*
 * Brings the services up in order and then runs the pause switch and the play timer. CoStartUp
 * waits until the services are ready, applies language and volumes, and only then sets the flag
 * that IsInitialized reads together with the headset's state. Pause requests are counted, and
 * listeners hear only of real changes.
 */
#include "game/frame/framework.h"

#include "game/frame/captions/caption_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

bool AreServicesReady() {
  // The existence tests come first because the later ones call through Instance().
  return CaptionManager::IsExists() && SaveDataManager::IsExists() && SoundManager::IsExists() &&
         CaptionManager::Instance()->IsInitialized() && SaveDataManager::Instance()->IsInitialized();
}

void ApplyLanguage(SaveDataManager& saves) {
  SavedString& language = saves.GetSystemData().Language;
  // With no language saved, the system's is stored, so later starts no longer follow the system
  // setting.
  if (!language) {
    language = CaptionManager::GetApplicationLanguage();
    saves.SaveSystemData();
  }
  CaptionManager::Instance()->SetLanguage(*language);
}

void ApplyVolumes(const SystemData& system) {
  using enum Const::SoundVolumeCategory;
  for (const Const::SoundVolumeCategory category : {BGM, SE, Voice}) {
    const auto volume = static_cast<float>(system.GetVolume(category));
    SoundManager::Instance()->SetVolume(category, volume / SystemData::MaxVolume);
  }
}

}  // namespace

void Framework::Describe(engine::Fields<Framework>& fields) {
  fields.Add("_VRManager", &Framework::VRManager_);
  fields.Add("_Calibration", &Framework::Calibration_);
}

engine::Sequence Framework::CoStartUp() {
  co_await engine::Until(AreServicesReady);
  ApplyLanguage(*SaveDataManager::Instance());
  ApplyVolumes(SaveDataManager::Instance()->GetSystemData());
  FrameworkInitialized_ = true;
}

bool Framework::IsInitialized() const {
  return VRManager_ && VRManager_->IsInitialized() && FrameworkInitialized_;
}

void Framework::OnCreate() {
  SingletonComponent::OnCreate();
  engine::World::Current().KeepAcrossLoads(Owner());
}

void Framework::OnUpdate() {
  // The timer looks at the request count, not at the time scale.
  if (IsProgressTimerActive_ && PauseStackCount_ == 0) ProgressTimer_ += Time::Delta();
}

void Framework::SetPause(bool is_pause) {
  Log::Info("SetPause({0}) : CurrentStack={1}", is_pause, PauseStackCount_);
  if (is_pause) {
    if (++PauseStackCount_ > 2) Log::Info("Pause count check {0}", PauseStackCount_);
    // Two pushes and two pops count 1, 2, 1, 0: only the first and the last call get past these
    // returns.
    if (PauseStackCount_ != 1 || IsPause()) return;
  } else {
    // A surplus pop stays at 0, so it cannot cancel a later push.
    if (PauseStackCount_ > 0) --PauseStackCount_;
    if (PauseStackCount_ != 0 || !IsPause()) return;
  }
  // Set before the listeners run, so IsPause already gives them the new state.
  Time::SetScale(is_pause ? 0 : 1);
  OnPauseEvent_(is_pause);
}

}  // namespace game

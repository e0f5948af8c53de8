// The part of VRManager that keeps the resolution scale, the foveation level and the MSAA sample count.
#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/xr/headset.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

constexpr float SmallestRenderScale = 0.1f;
constexpr float SettleTime = 0.2f;   // seconds between the steps of an MSAA change
constexpr float ScaleNudge = 0.05f;  // a changed size makes the runtime rebuild the eye textures

engine::Graphics& Graphics() { return engine::Global<engine::Graphics>(); }

}  // namespace

// Current_ is left alone, so ChangeMSAA can pass a nudged value through here and still find the
// wanted scale afterwards. A recorded 0.12 less the nudge of 0.05 gives 0.07, which is raised to
// 0.1.
void VRManager::SetRenderScale(float scale) {
  Graphics().SetRenderScale(std::max(scale, SmallestRenderScale));
}

void VRManager::SetQuestResolutionScale(float scale) {
  Current_.ResolutionScale = scale;
  SetRenderScale(scale);
}

void VRManager::SetQuestFixedFoveatedLevel(FoveationLevel level) {
  Current_.FoveatedLevel = level;
  engine::Global<engine::Headset>().SetFoveation(level);
}

void VRManager::SetQuestMSAA(int32_t msaa) {
  // The refusal comes before Current_ is written, so a later CheckChangeQuestSettings still sees
  // the difference and asks again.
  if (ChangingMSAA_.IsRunning()) return Log::Warning("Skip:SetQuestMSAA");
  Current_.MSAA = msaa;
  ChangingMSAA_ = Run(ChangeMSAA(false));
}

void VRManager::SetQuestResolutionScaleAndMSAA(float scale, int32_t msaa) {
  if (ChangingMSAA_.IsRunning()) return Log::Warning("Skip:SetQuestResolutionScaleAndMSAA");
  Current_.ResolutionScale = scale;
  Current_.MSAA = msaa;
  ChangingMSAA_ = Run(ChangeMSAA(true));
  Log::Info("SetQuestResolutionScaleAndMSAA = {0}:{1}", scale, msaa);
}

// The comparisons are taken first because the setters overwrite Current_. When scale and MSAA both
// differ they share one sequence, which needs no nudge since the size changes anyway. While an
// MSAA change runs, a lone scale change still gets through, but a combined one is refused whole.
bool VRManager::CheckChangeQuestSettings(float resolution_scale, FoveationLevel level, int32_t msaa) {
  const bool level_differs = level != Current_.FoveatedLevel;
  const bool scale_differs = !engine::Approximately(resolution_scale, Current_.ResolutionScale);
  const bool msaa_differs = msaa != Current_.MSAA;

  if (level_differs) SetQuestFixedFoveatedLevel(level);
  if (scale_differs && msaa_differs) {
    SetQuestResolutionScaleAndMSAA(resolution_scale, msaa);
  } else if (scale_differs) {
    SetQuestResolutionScale(resolution_scale);
  } else if (msaa_differs) {
    SetQuestMSAA(msaa);
  }
  return level_differs || scale_differs || msaa_differs;
}

void VRManager::RestoreQuestSettings() {
  if (Backup_) CheckChangeQuestSettings(Backup_->ResolutionScale, Backup_->FoveatedLevel, Backup_->MSAA);
}

void VRManager::ResetQuestSettings() {
  SetQuestResolutionScale(1);
  SetQuestFixedFoveatedLevel(FoveationLevel::Off);
  // The sample count in force is adopted, not changed, so no new sequence is started and one still
  // waiting is stopped.
  Current_.MSAA = Graphics().Msaa();
  ChangingMSAA_.Stop();
}

engine::Sequence VRManager::ChangeMSAA(bool is_change_resolution) {
  Graphics().SetMsaa(Current_.MSAA);
  Log::Info("ChangeMSAA = {0}", Graphics().Msaa());
  co_await engine::Seconds(SettleTime);

  if (!is_change_resolution) {
    SetRenderScale(Current_.ResolutionScale - ScaleNudge);
    co_await engine::Seconds(SettleTime);
  }
  // Current_ is read afresh after the waits, so a scale set meanwhile is the one applied. The last
  // wait keeps further MSAA changes refused until this size has settled.
  SetRenderScale(Current_.ResolutionScale);
  co_await engine::Seconds(SettleTime);
}

}  // namespace game

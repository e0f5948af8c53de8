/*
 * Runs the in-game debug panel and its shortcut keys, and passes reports on to the pages.
 * HandleInput turns the controller's button into a step through the pages, with one shown at a
 * time, and polls the keys for recentring and graphics settings. The report methods look up their
 * page on each call and drop the report if there is none. CurrentIndex_ holds the page shown, with
 * -1 for a closed panel.
 */
#include "game/debug/debug_manager.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/post_process_layer.h"
#include "engine/xr/headset.h"
#include "game/frame/vr/vr_controller.h"

namespace game {
namespace {

using engine::Key;

void TogglePostProcess() {
  const engine::Camera* const camera = engine::Camera::Main();
  auto* const layer = camera ? camera->Owner().GetComponent<engine::PostProcessLayer>() : nullptr;
  if (!layer) return;
  layer->SetEnabled(!layer->IsEnabled());
  Log::Info("TogglePostProcess:{0}", layer->IsEnabled());
}

}  // namespace

void DebugManager::Describe(engine::Fields<DebugManager>& fields) {
  fields.Add("_DebugPageDistance", &DebugManager::DebugPageDistance_);
  fields.Add("_Canvas", &DebugManager::Canvas_);
  fields.Add("_Pages", &DebugManager::Pages_);
}

void DebugManager::OnCreate() {
  // Registers for reports only if the instance check passes; the pages are hidden either way.
  if (CheckInstance()) DebugReports::Register(this);
  for (int32_t index = 0; index < std::ssize(Pages_); ++index) SetPageShown(index, false);
}

Ref<DebugPage> DebugManager::PageAt(Page page) const {
  // An index of -1 becomes a huge unsigned number, so the one comparison rejects it along with
  // those past the end.
  const auto index = static_cast<size_t>(page);
  return index < Pages_.size() ? Pages_[index] : nullptr;
}

void DebugManager::SetPageShown(int32_t index, bool shown) const {
  if (const Ref<DebugPage> page = PageAt(static_cast<Page>(index))) page->Owner().SetActive(shown);
}

// With three pages the index runs 0, 1, 2, -1 and then 0 again, so the press after the last page
// closes the panel. Hiding or showing -1 does nothing, which spares both ends a special case.
void DebugManager::NextPage() {
  SetPageShown(CurrentIndex_, false);
  if (++CurrentIndex_ >= std::ssize(Pages_)) CurrentIndex_ = -1;
  SetPageShown(CurrentIndex_, true);
}

void DebugManager::HandleInput() {
  auto& headset = engine::Global<engine::Headset>();
  // The panel button takes precedence over C in the same frame; the shifted shortcuts are checked
  // in either case.
  if (const auto controller = VRController::Ready(); controller && controller->GetDebugPanelButtonDown()) {
    PlaceCanvas();
    NextPage();
  } else if (headset.IsKeyDown(Key::C)) {
    headset.Recenter();
    Log::Info("- Recenter -");
  }
  UpdateQuestDebug();
}

// Puts the canvas in front of the camera, turned the way the camera looks. This happens only on a
// press, so the panel then stays put while the head moves.
void DebugManager::PlaceCanvas() const {
  const engine::Camera* const camera = engine::Camera::Main();
  if (!camera || !Canvas_) return;
  const Object& eyes = camera->Owner();
  Canvas_->SetPositionAndRotation(eyes.Position() + eyes.Forward() * DebugPageDistance_,
                                  engine::LookRotation(eyes.Forward()));
}

void DebugManager::UpdateQuestDebug() {
  auto& headset = engine::Global<engine::Headset>();
  // Left shift must be held for all the shortcuts below. Each is tested by itself, so several can
  // act in one frame.
  if (!headset.IsKeyHeld(Key::LeftShift)) return;
  if (headset.IsKeyDown(Key::B)) TogglePostProcess();
  if (headset.IsKeyDown(Key::F)) {
    Debug_FFRLevel_ = (Debug_FFRLevel_ + 1) % 5;
    headset.SetFoveation(static_cast<engine::FoveationLevel>(Debug_FFRLevel_));
    Log::Info("FFR = {0}", Debug_FFRLevel_);
  }
  if (headset.IsKeyDown(Key::O)) {
    auto& graphics = engine::Global<engine::Graphics>();
    // Wraps by the table's own size, so entries can be added without a change here.
    Debug_ResolutionLevel_ = (Debug_ResolutionLevel_ + 1) % Debug_ResolutionTable.size();
    graphics.SetRenderScale(Debug_ResolutionTable[Debug_ResolutionLevel_]);
    Log::Info("eyeTextureResolutionScale = {0}", graphics.RenderScale());
  }
  if (headset.IsKeyDown(Key::M)) {
    Debug_MSAALevel_ = (Debug_MSAALevel_ + 1) % 3;
    // Levels 0, 1 and 2 are passed as 0, 2 and 4. The level moves on even when there is no
    // VRManager to take it.
    if (VRManager::IsExists()) VRManager::Instance()->SetQuestMSAA(Debug_MSAALevel_ * 2);
  }
}

// Can be called without a manager or a log page; the text is then dropped.
void DebugManager::AddDebugPanelLog(std::string log) {
  if (const auto page = IsExists() ? Instance()->GetDebugPageLog() : nullptr) page->AddLog(std::move(log));
}

void DebugManager::OnTrophyProgressChanged() {
  if (const auto page = GetDebugPageTrophyProgress()) page->UpdateDisplayBuffer();
}

void DebugManager::SetGestureTexts(std::string_view result, std::string_view angle) {
  if (const auto page = GetDebugPageGesture()) page->SetTexts(result, angle);
}

void DebugManager::SetFootPoseColor(bool left, Color color) {
  if (const auto page = GetDebugPageFootstep()) page->SetFootPoseColor(left, color);
}

void DebugManager::SetFootPoseText(std::string_view text, Color color) {
  if (const auto page = GetDebugPageFootstep()) page->SetFootPoseText(text, color);
}

}  // namespace game

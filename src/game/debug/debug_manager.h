#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/debug/pages/report_pages.h"
#include "game/debug/pages/save_pages.h"
#include "game/frame/debug_reports.h"
#include "game/frame/singleton_component.h"

namespace game {

/// A panel of pages that floats before the eyes, and hot keys for the drawing quality.
/// It destroys its own object when it starts, so in the game it lasts one frame.
class DebugManager : public SingletonComponent<DebugManager>, public DebugReports {
 public:
  /// Indices into the pages. There may be further pages.
  enum class Page { Log, AI, Gesture, Footstep, Controller, UserDataMonitor, TrophyProgress };

  static void Describe(engine::Fields<DebugManager>& fields);
  static void AddDebugPanelLog(std::string log);

  // None when that place holds no page of the type.
  Ref<DebugPageLog> GetDebugPageLog() const { return PageAt(Page::Log).As<DebugPageLog>(); }
  Ref<DebugPageAI> GetDebugPageAI() const { return PageAt(Page::AI).As<DebugPageAI>(); }
  Ref<DebugPageGesture> GetDebugPageGesture() const { return PageAt(Page::Gesture).As<DebugPageGesture>(); }
  Ref<DebugPageFootstep> GetDebugPageFootstep() const {
    return PageAt(Page::Footstep).As<DebugPageFootstep>();
  }
  Ref<DebugPageController> GetDebugPageController() const {
    return PageAt(Page::Controller).As<DebugPageController>();
  }
  Ref<DebugPageUserDataMonitor> GetDebugPageUserDataMonitor() const {
    return PageAt(Page::UserDataMonitor).As<DebugPageUserDataMonitor>();
  }
  Ref<DebugPageTrophyProgress> GetDebugPageTrophyProgress() const {
    return PageAt(Page::TrophyProgress).As<DebugPageTrophyProgress>();
  }

  /// After the last page comes none, and then the first again.
  void NextPage();
  /// Acts on this frame's panel button and hot keys.
  void HandleInput();

  void OnTrophyProgressChanged() override;
  void SetGestureTexts(std::string_view result, std::string_view angle) override;
  void SetFootPoseColor(bool left, Color color) override;
  void SetFootPoseText(std::string_view text, Color color) override;

 private:
  static constexpr std::array Debug_ResolutionTable{1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.6f, 0.5f};

  void OnCreate() override;
  void OnStart() override { Owner().Destroy(); }
  void OnUpdate() override { HandleInput(); }

  Ref<DebugPage> PageAt(Page page) const;
  void SetPageShown(int32_t index, bool shown) const;
  void PlaceCanvas() const;
  void UpdateQuestDebug();

  float DebugPageDistance_ = 3;  // metres
  Ref<Object> Canvas_;
  std::vector<Ref<DebugPage>> Pages_;
  int32_t CurrentIndex_ = -1;
  int32_t Debug_FFRLevel_ = 2;
  int32_t Debug_MSAALevel_ = 1;
  size_t Debug_ResolutionLevel_ = 3;
};

/// Marks a tree that is for development only, and destroys it.
class DebugRoot : public engine::Component {
  void OnCreate() override { Owner().Destroy(); }
};

}  // namespace game

// The pages that only show what they are told.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/line_graph.h"
#include "game/debug/pages/debug_page.h"

namespace game {

/// The latest lines, one to a row.
class DebugPageLog : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageLog>& fields) {
    fields.Add("_LogTexts", &DebugPageLog::LogTexts_);
  }

  void AddLog(std::string log);

 private:
  std::vector<Ref<engine::Text>> LogTexts_;
  std::vector<std::string> LogBuffer_;
};

/// Laid out for the partner's commands and looks; it displays nothing.
class DebugPageAI : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageAI>& fields);

  bool Refresh() const { return Refresh_; }

 private:
  void OnEnable() override { Refresh_ = true; }
  void OnLateUpdate() override { Refresh_ = false; }

  Ref<engine::Image> CommandEnabled_, LookAtEnabled_;
  Ref<engine::Text> CurrentCommand_, CommandQueue_, CurrentLookAt_, LookAtPool_;
  bool Refresh_ = false;
};

/// What the head gesture made of the last frame.
class DebugPageGesture : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageGesture>& fields);

  Ref<engine::Text> Result() const { return Result_; }
  Ref<engine::Text> Angle() const { return Angle_; }
  void SetTexts(std::string_view result, std::string_view angle);

 private:
  Ref<engine::Text> Result_, Angle_;
};

/// On which foot the partner may change her gait, and a graph of the footstep curve.
class DebugPageFootstep : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageFootstep>& fields);

  void AddCurvePoint(float curve_value);
  void SetFootPoseText(std::string_view text, Color color);
  void SetFootPoseColor(bool left, Color color);

 private:
  void OnStart() override;

  Ref<engine::LineGraph> Diagram_;
  Ref<engine::Text> FootPoseText_;
  Ref<engine::Image> FootPoseLeft_, FootPoseRight_;
  std::optional<size_t> Line_;
};

/// For the console's controllers, which this platform lacks.
class DebugPageController : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageController>& fields);

 private:
  void OnCreate() override;

  Ref<Object> PS4Root_;
  Ref<engine::Text> PS4PadIsConnected_, PS4Move0IsConnected_, PS4Move1IsConnected_;
};

}  // namespace game

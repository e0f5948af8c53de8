/*
 * Passes values handed in by callers straight to the widgets bound in Describe. Only the log keeps
 * a history, from which it redraws its rows on each call. Widgets may be missing, and the setters
 * then skip them. The footstep graph needs OnStart to have run before it accepts points.
 */
#include "game/debug/pages/report_pages.h"

namespace game {

void DebugPageLog::AddLog(std::string log) {
  LogBuffer_.push_back(std::move(log));
  // Each call adds one line, so dropping one is enough to keep to the number of rows. With three
  // rows showing a, b and c, adding d leaves b, c and d. Without rows the buffer stays empty.
  if (LogBuffer_.size() > LogTexts_.size()) LogBuffer_.erase(LogBuffer_.begin());
  for (size_t row = 0; row < LogTexts_.size(); ++row)
    Show(LogTexts_[row], row < LogBuffer_.size() ? LogBuffer_[row] : "");
}

void DebugPageAI::Describe(engine::Fields<DebugPageAI>& fields) {
  fields.Add("_CommandEnabled", &DebugPageAI::CommandEnabled_);
  fields.Add("_LookAtEnabled", &DebugPageAI::LookAtEnabled_);
  fields.Add("_CurrentCommand", &DebugPageAI::CurrentCommand_);
  fields.Add("_CommandQueue", &DebugPageAI::CommandQueue_);
  fields.Add("_CurrentLookAt", &DebugPageAI::CurrentLookAt_);
  fields.Add("_LookAtPool", &DebugPageAI::LookAtPool_);
}

void DebugPageGesture::Describe(engine::Fields<DebugPageGesture>& fields) {
  fields.Add("_Result", &DebugPageGesture::Result_);
  fields.Add("_Angle", &DebugPageGesture::Angle_);
}

void DebugPageGesture::SetTexts(std::string_view result, std::string_view angle) {
  Show(Result(), result);
  Show(Angle(), angle);
}

void DebugPageFootstep::Describe(engine::Fields<DebugPageFootstep>& fields) {
  fields.Add("_Diagram", &DebugPageFootstep::Diagram_);
  fields.Add("_FootPoseText", &DebugPageFootstep::FootPoseText_);
  fields.Add("_FootPoseLeft", &DebugPageFootstep::FootPoseLeft_);
  fields.Add("_FootPoseRight", &DebugPageFootstep::FootPoseRight_);
}

void DebugPageFootstep::OnStart() {
  constexpr Color Yellow{1, 0.83f, 0};
  // The line's index is optional because 0 may be a real index. Until it is set, AddCurvePoint
  // does nothing.
  if (Diagram_) Line_ = Diagram_->AddLine("Footstep", Yellow);
}

void DebugPageFootstep::AddCurvePoint(float curve_value) {
  if (Diagram_ && Line_) Diagram_->AddPoint(*Line_, 0.1f, curve_value);
}

void DebugPageFootstep::SetFootPoseText(std::string_view text, Color color) {
  // The text and its colour go to the same label, so one check covers both, where Show would cover
  // only the text.
  if (!FootPoseText_) return;
  FootPoseText_->SetText(text);
  FootPoseText_->SetTint(color);
}

void DebugPageFootstep::SetFootPoseColor(bool left, Color color) {
  // Only the chosen foot changes. The other image keeps its tint until it is set by a call of its
  // own.
  if (const auto image = left ? FootPoseLeft_ : FootPoseRight_) image->SetTint(color);
}

void DebugPageController::Describe(engine::Fields<DebugPageController>& fields) {
  fields.Add("_PS4Root", &DebugPageController::PS4Root_);
  fields.Add("_PS4PadIsConnected", &DebugPageController::PS4PadIsConnected_);
  fields.Add("_PS4Move0IsConnected", &DebugPageController::PS4Move0IsConnected_);
  fields.Add("_PS4Move1IsConnected", &DebugPageController::PS4Move1IsConnected_);
}

void DebugPageController::OnCreate() {
  // Only this root is switched off. The page's own object is left alone, so it can still be shown
  // as a page.
  if (PS4Root_) PS4Root_->SetActive(false);
}

}  // namespace game

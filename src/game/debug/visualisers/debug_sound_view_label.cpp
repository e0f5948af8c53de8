/*
 * Labels a sound in the scene with its name. Initialize fills in the text and can start a timer
 * that destroys the object, while OnStart turns the label to the main camera and scales it once by
 * distance. OnUpdate repeats the turn, but not the scaling, and only when Initialize asked for it.
 */
#include "game/debug/visualisers/debug_sound_view_label.h"

#include "engine/render/camera.h"

namespace game {

void DebugSoundViewLabel::Describe(engine::Fields<DebugSoundViewLabel>& fields) {
  fields.Add("_SelfDestroySecond", &DebugSoundViewLabel::SelfDestroySecond_);
  fields.Add("_DistanceMax", &DebugSoundViewLabel::DistanceMax_);
  fields.Add("_DistanceMin", &DebugSoundViewLabel::DistanceMin_);
  fields.Add("_TextWidthInterval", &DebugSoundViewLabel::TextWidthInterval_);
  fields.Add("_CanvasObject", &DebugSoundViewLabel::CanvasObject_);
  fields.Add("_SoundName", &DebugSoundViewLabel::SoundName_);
}

void DebugSoundViewLabel::Initialize(std::string_view name, bool always_look_at, bool self_destroy) {
  if (SoundName_) {
    SoundName_->SetText(name);
    SoundName_->SetWidth(TextWidthInterval_ * static_cast<float>(name.size()));
  }
  IsAlwaysLookAt_ = always_look_at;
  if (self_destroy) CallAfter(SelfDestroySecond_, [this] { Owner().Destroy(); });
}

void DebugSoundViewLabel::SetCanvasVisible(bool visible) {
  if (CanvasObject_) CanvasObject_->SetActive(visible);
}

void DebugSoundViewLabel::OnStart() {
  const engine::Camera* const camera = engine::Camera::Main();
  // Without a main camera at the start the label is never scaled, though OnUpdate can still turn
  // it once there is one.
  if (!camera) return;
  FaceCamera();
  // Both distances default to 0, which leaves the scaling off. The test also keeps the divisor
  // below above zero.
  if (DistanceMax_ <= DistanceMin_) return;
  const float distance = engine::Distance(camera->Owner().Position(), Owner().Position());
  const float share = engine::Clamp(distance, DistanceMin_, DistanceMax_) / (DistanceMax_ - DistanceMin_);
  // Multiplies the scale already there, so a second run would compound it. The floor leaves at
  // least a tenth of the size.
  Owner().SetLocalScale(Owner().LocalScale() * std::max(share, 0.1f));
}

void DebugSoundViewLabel::OnUpdate() {
  if (IsAlwaysLookAt_) FaceCamera();
}

// A text is read along its forward axis, so that axis points away from the viewer.
void DebugSoundViewLabel::FaceCamera() {
  // The target is the camera mirrored through the label: with the label at 5 and the camera at 2,
  // it is 8.
  if (const auto* const camera = engine::Camera::Main())
    Owner().LookAt(2.0f * Owner().Position() - camera->Owner().Position());
}

}  // namespace game

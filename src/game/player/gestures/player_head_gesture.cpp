/*
 * Keeps a sliding window of the pitch and yaw between the head and the line to the partner, filled
 * while both stay within their limits. Judge sums the changes across the whole window anew in each
 * update, so an answer fades by itself as its movement leaves the samples.
 */
#include "game/player/gestures/player_head_gesture.h"

#include "game/frame/characters/reference_resolver.h"
#include "game/frame/debug_reports.h"
#include "game/frame/vr/vr_manager.h"

namespace game {

void PlayerHeadGesture::Describe(engine::Fields<PlayerHeadGesture>& fields) {
  fields.Add("_SubAngleLimitX", &PlayerHeadGesture::SubAngleLimitX_);
  fields.Add("_SubAngleLimitY", &PlayerHeadGesture::SubAngleLimitY_);
  fields.Add("_ThresholdAngleYes", &PlayerHeadGesture::ThresholdAngleYes_);
  fields.Add("_ThresholdAngleNo", &PlayerHeadGesture::ThresholdAngleNo_);
}

void PlayerHeadGesture::OnEnable() {
  SubAngleSamples_.Clear();
  GestureResult_ = Result::None;
}

void PlayerHeadGesture::OnStart() {
  LookAtTarget_ = ReferenceResolver::GetLookTransform(ReferenceResolver::Type::Partner);
}

void PlayerHeadGesture::OnUpdate() {
  // Cleared before the early return, so a missing camera or target gives None and not the last
  // answer.
  GestureResult_ = Result::None;
  const Ref<Object> head = VRManager::IsExists() ? VRManager::Instance()->CameraTransform() : nullptr;
  if (!head || !LookAtTarget_) return;
  Sample(*head);
  Judge();
}

void PlayerHeadGesture::Sample(const Object& head) {
  Owner().LookAt(LookAtTarget_->Position(), head.Up());
  const Vector3 from = head.EulerAngles();
  const Vector3 to = Owner().EulerAngles();
  const Vector2 away{engine::DeltaAngle(from.x, to.x), engine::DeltaAngle(from.y, to.y)};
  if (std::abs(away.x) < SubAngleLimitX_ && std::abs(away.y) < SubAngleLimitY_) {
    SubAngleSamples_.Add(away);
  } else {
    // Facing away drops the whole window, so that the swing away and back is not summed as a
    // gesture.
    SubAngleSamples_.Clear();
  }
}

void PlayerHeadGesture::Judge() {
  const std::span<const Vector2> samples = SubAngleSamples_.All();
  float yes = 0;
  float no = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Vector2 change = samples[i] - samples[i - 1];
    yes += std::max(-change.x, 0.0f);  // only the way down
    no += std::abs(change.y);
  }
  // The answer must pass its threshold and be more than twice the other sum, so both tests cannot
  // hold at once. With the defaults, yes 30 and no 10 is a Yes; yes 30 and no 16 is neither.
  if (yes > ThresholdAngleYes_ && yes > 2 * no) GestureResult_ = Result::Yes;
  if (no > ThresholdAngleNo_ && no > 2 * yes) GestureResult_ = Result::No;

  if (const auto debug = DebugReports::Find()) {
    debug->SetGestureTexts(engine::EnumName(GestureResult_),
                           engine::Format("{0:.4f} / {1:.4f} (Num:{2})", yes, no, samples.size()));
  }
}

}  // namespace game

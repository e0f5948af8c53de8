/*
 * Recognises a shake by counting how often a hand's movement over the last frames turns back on
 * itself. An update adds the controller's position to the window of a followed hand, compares the
 * newest-less-oldest movement with the one last counted, and then lets DetectGesture weigh both
 * counts. Once the counts complete a gesture or drift too far apart, both hands start again from
 * zero.
 */
#include "game/player/gestures/player_hand_gesture.h"

#include "game/frame/sound/global_group_id.h"
#include "game/frame/vr/vr_controller.h"
#include "game/player/player_sound.h"

namespace game {
namespace {

constexpr std::string_view CallLirraSEIdBase = "PlayerCallLirra[01-05]";
constexpr std::string_view CallLirraInProgressSEIdBase = "PlayerCallLirra[06-10]";
constexpr float QuietVolume = 0.25f;
constexpr float LoudVolume = 0.75f;

}  // namespace

Vector3 PlayerHandGesture::MovementInfo::CurrentPositionDelta() const {
  const std::span<const Vector3> samples = SubPositionSamples.All();
  return samples.empty() ? Vector3() : samples.back() - samples.front();
}

void PlayerHandGesture::Describe(engine::Fields<PlayerHandGesture>& fields) {
  fields.Add("_HandGestureSELocator", &PlayerHandGesture::HandGestureSELocator_);
  fields.Add("_HandToCheck", &PlayerHandGesture::HandToCheck_);
  fields.Add("_PositionHoldTimeout", &PlayerHandGesture::PositionHoldTimeout_);
  fields.Add("_SqrMagnitudeThreshold", &PlayerHandGesture::SqrMagnitudeThreshold_);
  fields.Add("_DotProductThreshold", &PlayerHandGesture::DotProductThreshold_);
  fields.Add("_UpDownCount", &PlayerHandGesture::UpDownCount_);
  fields.Add("_MaxMovementDifference", &PlayerHandGesture::MaxMovementDifference_);
}

void PlayerHandGesture::OnUpdate() {
  if (HandToCheck_ != Hand::Left) FollowHand(RightHandIndex);
  if (HandToCheck_ != Hand::Right) FollowHand(LeftHandIndex);
  GestureResult_ = DetectGesture() ? Result::Shake : Result::None;
}

void PlayerHandGesture::OnDisable() {
  HandsMovements_ = {};
  GestureResult_ = Result::None;
}

void PlayerHandGesture::FollowHand(size_t hand) {
  MovementInfo& movement = HandsMovements_[hand];
  if (const Ref<VRController> controller = VRController::Ready()) {
    movement.SubPositionSamples.Add(hand == RightHandIndex ? controller->GetRightControllerLocalPosition()
                                                           : controller->GetLeftControllerLocalPosition());
  } else {
    // An emptied window gives a zero delta. Its dot product with the last break point is 0, which
    // is not below the negative default threshold, so a count in progress runs on towards its
    // timeout.
    movement = {};
  }

  ShakeGesture& own = ShakeGestures_[hand];
  ShakeGesture& other = ShakeGestures_[1 - hand];
  // A hand that has reached UpDownCount_ skips CountMovement, so its timeout stops too and it can
  // wait for the other hand.
  const bool has_reversed =
      own.MovementCount < UpDownCount_ && CountMovement(own, movement.CurrentPositionDelta());
  // Only the hand that takes the lead sounds, so two hands in step give one sound per reversal.
  // The last reversal is left to DetectGesture, which plays the closing sound.
  if (has_reversed && own.MovementCount > other.MovementCount && own.MovementCount < UpDownCount_) {
    PlayShakeGestureSE(CallLirraInProgressSEIdBase, QuietVolume);
  }
  // With one hand checked, the copied count keeps the difference at 0, and DetectGesture needs no
  // special case.
  if (HandToCheck_ != Hand::Both) other.MovementCount = own.MovementCount;
}

bool PlayerHandGesture::CountMovement(ShakeGesture& gesture, Vector3 delta) const {
  if (gesture.MovementCount == 0) {
    // The default 0.0039 is the square of about 6.2 cm, the distance that starts a count.
    if (engine::SqrLength(delta) > SqrMagnitudeThreshold_) gesture = {1, delta};
    return false;
  }
  // A reversal must be both far from the last counted movement and opposed to it. After a break
  // point of (0.1, 0, 0), a delta of (-0.08, 0, 0) has a dot product of -0.008 and counts by the
  // default -0.0075, while (-0.07, 0, 0) gives -0.007 and does not.
  if (engine::SqrLength(delta - gesture.DeltaAtBreakPoint) > SqrMagnitudeThreshold_ &&
      engine::Dot(delta, gesture.DeltaAtBreakPoint) < DotProductThreshold_) {
    gesture = {gesture.MovementCount + 1, delta};
    return true;
  }
  gesture.CurrentPositionTime += Time::Delta();
  if (gesture.CurrentPositionTime > PositionHoldTimeout_) gesture = {};
  return false;
}

bool PlayerHandGesture::DetectGesture() {
  const int32_t right = ShakeGestures_[RightHandIndex].MovementCount;
  const int32_t left = ShakeGestures_[LeftHandIndex].MovementCount;
  // With the defaults, counts of 4 and 2 complete the gesture. Counts of 3 and 0 differ by more
  // than 2, so both are cleared without a result.
  const bool are_together = std::abs(right - left) <= MaxMovementDifference_;
  if (are_together && std::max(right, left) < UpDownCount_) return false;

  ShakeGestures_ = {};
  if (are_together) {
    PlayShakeGestureSE(
        WaitingGesture_ || IsProcessingGesture_ ? CallLirraSEIdBase : CallLirraInProgressSEIdBase,
        WaitingGesture_ ? LoudVolume : QuietVolume);
  }
  return are_together;
}

void PlayerHandGesture::PlayShakeGestureSE(std::string_view group, float volume) const {
  if (!SoundManager::IsExists()) return Log::Warning("{0} - SoundManagerは存在しません", Name());
  PlaySoundAt(HandGestureSELocator_ ? *HandGestureSELocator_ : Owner(), GlobalGroupId::Resolve(group),
              volume);
}

}  // namespace game

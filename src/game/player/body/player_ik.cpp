/*
 * Runs after the animation in each late update: it finds the tracked anchors, bends the spine,
 * turns both arms, then pins the chains and moves the accessories. That order matters, since each
 * step reads positions the one before has changed. The physics step separately samples points on
 * the chains and plays a rattle when one moves fast enough. Switching the component off stops the
 * solving and the rattles only.
 */
#include "game/player/body/player_ik.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/frame/sound/sound_manager.h"
#include "game/frame/util/physics_utils.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

constexpr float ChainSoundPlayThresholdSqr = 0.000004f;  // 2 mm in a physics step
constexpr std::array<std::string_view, 10> ChainSEIDList{
    "PlayerChain00", "PlayerChain01", "PlayerChain02", "PlayerChain03", "PlayerChain04",
    "PlayerChain05", "PlayerChain06", "PlayerChain07", "PlayerChain08", "PlayerChain09"};

void PinChains(const PlayerIK::HandIK& hand) {
  for (const auto& [tail, bone, offset] : hand.ChainConnectList) {
    if (tail && bone) tail->SetPosition(bone->TransformPoint(offset));
  }
}

void PlayRattle(Vector3 position) {
  if (!SoundManager::IsExists()) return;
  const int32_t choice = engine::Random::Range(0, static_cast<int32_t>(ChainSEIDList.size()));
  SoundManager::Instance()->Play3D(ChainSEIDList[choice], position, {});
}

}  // namespace

void PlayerIK::Accessory::Follow() {
  if (!ConnectAnchor || !Item) return;
  // Measured before the item is moved, since afterwards the two positions are the same.
  const Vector3 movement = ConnectAnchor->Position() - Item->Position();
  Item->SetPositionAndRotation(ConnectAnchor->Position(), ConnectAnchor->Rotation());
  if (!FeedbackTarget) return;

  // Movement adds up over the frames: with scale 1 and maximum 0.1, rises of 0.06 and 0.07 m give
  // 0.1, and a fall of 0.03 then gives 0.07.
  Feedback = engine::ClampLength(Feedback + movement * FeedbackScale, FeedbackMax);
  // The Y kind can be negative and lower the target; the XZ kind is a length, so its direction
  // comes from the scale's sign alone.
  const float travel =
      YAxisFeedbackType == FeedbackType::Y ? Feedback.y : engine::Length(engine::Flat(Feedback));
  FeedbackTarget->SetPosition(FeedbackTargetOriginalPos + Axis::Up * (travel * YAxisFeedbackScale));
}

void PlayerIK::HandIK::Reset() {
  // With no last position the next solve sees no movement, instead of a jump from wherever the
  // controller was.
  LastAnchorPosition.reset();
  UpperArmRotationY = LowerArmRotationY = LowerArmRotationZ = 0;
  HandBoneCheckData = {};
}

void PlayerIK::SetHeadSync(bool enable, float rate) {
  IsSyncHeadToCamera_ = enable;
  HeadToCameraSyncRate_ = rate;
}

void PlayerIK::SetEnable(bool enable) {
  IsEnable_ = enable;
  // Also covers the first sample after a pause, which spans all the movement made while sampling
  // was off.
  ChainSoundPlayInterval_ = ChainSoundPlayIntervalMax;
}

void PlayerIK::ResetIK() {
  for (const Ref<engine::Rigidbody>& link : ChainRigidbodies_) {
    if (link) RigidbodyExtension::Reset(*link);
  }
  LeftHandIK_.Reset();
  RightHandIK_.Reset();
  for (Accessory& accessory : Accessories_) accessory.Feedback = {};
  IsOccurredAnimatorBug_ = false;
}

void PlayerIK::OnCreate() {
  // Not read from content; the two hand bones point along opposite axes.
  LeftHandIK_.TipBoneForward = Axis::Left;
  RightHandIK_.TipBoneForward = Axis::Right;
  for (Accessory& accessory : Accessories_) {
    // The height is later set from this fixed place, so rounding cannot make the target drift.
    if (accessory.FeedbackTarget) accessory.FeedbackTargetOriginalPos = accessory.FeedbackTarget->Position();
  }
  // These do not yet hold real positions, so the first movement is meaningless; the interval,
  // which starts at its maximum, keeps it silent.
  LastChainSamplePositions_.resize(ChainSoundSamples_.size());
}

void PlayerIK::OnPhysicsStep() {
  if (!IsEnable_ || ChainSoundSamples_.empty()) return;
  if (ChainSoundPlayInterval_ > 0) ChainSoundPlayInterval_ -= Time::PhysicsStep;

  for (size_t i = 0; i < ChainSoundSamples_.size(); ++i) {
    if (!ChainSoundSamples_[i]) continue;
    const Vector3 position = ChainSoundSamples_[i]->Position();
    // The position is stored even when no rattle is due, so the movement is that of a single step.
    const Vector3 movement = position - std::exchange(LastChainSamplePositions_[i], position);
    if (ChainSoundPlayInterval_ > 0 || engine::SqrLength(movement) < ChainSoundPlayThresholdSqr) continue;
    PlayRattle(position);
    // One interval serves all samples, so a rattle also silences the rest of this loop.
    ChainSoundPlayInterval_ = engine::Random::Range(ChainSoundPlayIntervalMin, ChainSoundPlayIntervalMax);
  }
}

void PlayerIK::OnLateUpdate() {
  // The anchors are looked for first, even while the solving is off.
  if (FindAnchors() && IsEnable_) {
    SolveUpperBody();
    SolveHand(LeftHandIK_);
    SolveHand(RightHandIK_);
  }
  PinChains(LeftHandIK_);
  PinChains(RightHandIK_);
  for (Accessory& accessory : Accessories_) accessory.Follow();
}

bool PlayerIK::FindAnchors() {
  const auto are_set = [this] {
    return LeftHandIK_.Anchor && RightHandIK_.Anchor && UpperBodyIK_.HeadSegment.Anchor;
  };
  if (are_set()) return true;

  const Ref<CameraRig> rig = VRManager::IsExists() ? VRManager::Instance()->GetCameraRig() : nullptr;
  // The anchors are tried again in the next frame, so the rig may appear later than the player.
  if (!rig) return false;
  LeftHandIK_.Anchor = rig->LeftController();
  RightHandIK_.Anchor = rig->RightController();
  UpperBodyIK_.HeadSegment.Anchor = rig->MainCameraTransform();
  return are_set();
}

}  // namespace game

/*
 * Applies timeline clips to the player: OnPlay makes the change, and where a clip has something to
 * undo or settle, OnPause does so once the clip has started. The pointer and safe area clips also
 * undo their change when the graph stops. The player is looked up at the time of use, except that
 * the head clip keeps the PlayerIK it found in OnPlay.
 */
#include "game/player/scripting/player_clips.h"

#include "game/player/body/player_ik.h"
#include "game/player/pose/player_pose_checker.h"
#include "game/player/scripting/player_functions.h"

namespace game {
namespace {

Ref<PlayerPoseChecker> FindPoseChecker() {
  return Player::IsExists() ? Player::Instance()->GetPlayerPoseChecker() : nullptr;
}

}  // namespace

void ChangeEnablePlayerPointer::Describe(engine::Fields<ChangeEnablePlayerPointer>& fields) {
  fields.Add("_EnableFlag", &ChangeEnablePlayerPointer::EnableFlag);
  fields.Add("_RevertFlag", &ChangeEnablePlayerPointer::RevertFlag);
  fields.Add("_FullChargeOnEnable", &ChangeEnablePlayerPointer::FullChargeOnEnable);
}

void ChangeEnablePlayerPointerBehaviour::OnPlay() { SetPlayerPointerEnabled(EnableFlag, FullChargeOnEnable); }

void ChangeEnablePlayerPointerBehaviour::OnPause() {
  // A pause can come before the clip has played; reverting then would switch a pointer that this
  // clip never touched.
  if (HasStarted()) Revert();
}

void ChangeEnablePlayerPointerBehaviour::Revert() const {
  // Writes the opposite of EnableFlag, not the state from before the clip. A clip that disables an
  // already disabled pointer therefore leaves it enabled.
  if (RevertFlag) SetPlayerPointerEnabled(!EnableFlag, FullChargeOnEnable);
}

void ChangePlayerSafeAreaSize::Describe(engine::Fields<ChangePlayerSafeAreaSize>& fields) {
  fields.Add("_SafeAreaSize", &ChangePlayerSafeAreaSize::SafeAreaSize).Note("a size of zero pauses the game");
}

void ChangePlayerSafeAreaSizeBehaviour::OnPlay() {
  if (const auto checker = FindPoseChecker()) checker->ChangeSafeAreaSize(SafeAreaSize);
}

void ChangePlayerSafeAreaSizeBehaviour::OnPause() {
  if (HasStarted()) OnGraphStop();
}

void ChangePlayerSafeAreaSizeBehaviour::OnGraphStop() {
  if (const auto checker = FindPoseChecker()) checker->RevertSafeAreaSize();
}

void SetPlayerHeadIKWeight::Describe(engine::Fields<SetPlayerHeadIKWeight>& fields) {
  fields.Add("_ApplyIK", &SetPlayerHeadIKWeight::ApplyIK);
}

void SetPlayerHeadIKWeightBehaviour::OnPlay() {
  if (!Player::IsExists()) return Log::Warning("SetPlayerHeadIKWeight：プレイヤーが存在しません");
  PlayerIK_ = Player::Instance()->IK();
  // When blending off, the sync is switched off first but the current rate is kept, leaving
  // OnFrame to lower it. When blending on, the sync is switched on only at the end, in OnPause.
  if (PlayerIK_ && !ApplyIK) PlayerIK_->SetHeadSync(false, PlayerIK_->HeadToCameraSyncRate());
}

void SetPlayerHeadIKWeightBehaviour::OnFrame() {
  // A quarter of the way through, the rate is 0.25 when blending on and 0.75 when blending off.
  if (PlayerIK_) PlayerIK_->SetHeadToCameraSyncRate(ApplyIK ? ClipProgress() : 1 - ClipProgress());
}

void SetPlayerHeadIKWeightBehaviour::OnPause() {
  // Settles on exactly 1 or 0, since the last frame need not land on the clip's very end.
  if (PlayerIK_ && HasStarted()) PlayerIK_->SetHeadSync(ApplyIK, ApplyIK ? 1 : 0);
}

void SetPlayerSyncCamera::Describe(engine::Fields<SetPlayerSyncCamera>& fields) {
  fields.Add("_SyncCamera", &SetPlayerSyncCamera::SyncCamera);
}

void SetPlayerSyncCameraBehaviour::OnPlay() {
  SetPlayerFunction(Player::FunctionMask::FixedCamera, !SyncCamera, false);
}

}  // namespace game

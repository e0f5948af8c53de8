/*
 * Applies the function mask to the player's parts and turns a press of the controller's button
 * into a shot. SetFunctionMask hands the bits to the gestures, IK, pointers and pose checker;
 * OnUpdate passes the button to the body's animator and asks the active pointer to fire;
 * OnLateUpdate moves the camera to its anchor. Rebinds wanted by the IK or by a change of the
 * model's visibility share one sequence that runs in the next frame. No press fires before
 * SetActivePointerType has chosen a pointer and a mask with PushButton has been set.
 */
#include "game/player/player.h"

#include "engine/animation/animator.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/game_flow.h"
#include "game/frame/util/portable_object.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_controller.h"
#include "game/player/body/player_chain_checker.h"
#include "game/player/body/player_ik.h"
#include "game/player/pose/player_pose_checker.h"

namespace game {
namespace {

constexpr int32_t SwitchLayer = 1;
constexpr int32_t HashPushSwitch = engine::StringToHash("PushSwitch");
constexpr int32_t HashPush = engine::StringToHash("Push");

}  // namespace

void Player::Describe(engine::Fields<Player>& fields) {
  fields.Add("_ModelRoot", &Player::ModelRoot_);
  fields.Add("_BodyRoot", &Player::BodyRoot_);
  fields.Add("_SwitchRoot", &Player::SwitchRoot_);
  fields.Add("_ChairRoot", &Player::ChairRoot_);
  fields.Add("_BodyAnimator", &Player::BodyAnimator_);
  fields.Add("_SkeletonRoot", &Player::SkeletonRoot_);
  fields.Add("_SwitchPortableObject", &Player::SwitchPortableObject_);
  fields.Add("_MeshRoot", &Player::MeshRoot_);
  fields.Add("_SwitchMeshRoot", &Player::SwitchMeshRoot_);
  fields.Add("_ChairMeshRoot", &Player::ChairMeshRoot_);
  fields.Add("_ChainRoot", &Player::ChainRoot_);
  fields.Add("_LookAtPlayer", &Player::LookAtPlayer_);
  fields.Add("_LookOffset", &Player::LookOffset_);
  fields.Add("_HeadGesture", &Player::HeadGesture_);
  fields.Add("_HandGesture", &Player::HandGesture_);
  fields.Add("_Pointer", &Player::Pointer_);
  fields.Add("_OutgamePointer", &Player::OutgamePointer_);
  fields.Add("_IK", &Player::IK_);
  fields.Add("_CameraRigAnchor", &Player::CameraRigAnchor_);
  fields.Add("_PlayerRoot", &Player::PlayerRoot_);
  fields.Add("_PlayerRootAnimator", &Player::PlayerRootAnimator_);
  fields.Add("_PlayerPoseChecker", &Player::PlayerPoseChecker_);
  fields.Add("_PlayerChainChecker", &Player::PlayerChainChecker_);
}

bool Player::HasFunction(FunctionMask function) const {
  // With several bits joined, all of them must be set: a mask of 6 has IK | PushButton, a mask of
  // 2 does not.
  return (CurrentFunctionMask_ & function) == function;
}

void Player::SetFunctionMask(FunctionMask mask, bool play_switch_se) {
  // A pointer's listener may write another mask on the way, so each step reads the latest.
  CurrentFunctionMask_ = mask;
  if (HeadGesture_) HeadGesture_->SetEnabled(HasFunction(FunctionMask::HeadGesture));
  if (HandGesture_) HandGesture_->SetEnabled(HasFunction(FunctionMask::HandGesture));
  if (IK_) IK_->SetEnable(HasFunction(FunctionMask::IK));
  CanPushButton_ = HasFunction(FunctionMask::PushButton);
  // The outgame pointer is switched without sound, whatever the caller asks; play_switch_se
  // reaches the in-game one alone.
  if (OutgamePointer_) OutgamePointer_->SetEnable(HasFunction(FunctionMask::Pointer), false);
  if (Pointer_) Pointer_->SetEnable(HasFunction(FunctionMask::Pointer), play_switch_se);
  // The bit is inverted: setting FixedCamera stops the camera from following, so clearing the
  // whole mask makes it follow.
  SyncCameraMode_ = !HasFunction(FunctionMask::FixedCamera);
  if (PlayerPoseChecker_) PlayerPoseChecker_->SetEnable(HasFunction(FunctionMask::CheckCameraPos));
  ShowOriginalModel(HasFunction(FunctionMask::ShowModel));
}

void Player::SetFunction(FunctionMask function, bool enabled, bool play_switch_se) {
  // The other bits pass through untouched, unnamed ones included: AllFunctions is -1, and taking
  // FixedCamera (16) from it leaves -17.
  SetFunctionMask(enabled ? CurrentFunctionMask_ | function : CurrentFunctionMask_ & ~function,
                  play_switch_se);
}

void Player::Reset() {
  if (ActivePointer_) ActivePointer_->Reset();
  if (IK_) IK_->ResetIK();
  // Makes the next ShowOriginalModel rebind the animator even if the model's visibility stays the
  // same.
  IsDoneInitialRebind_ = false;
  if (PlayerChainChecker_) PlayerChainChecker_->SetActiveChains(true);
}

void Player::SetActivePointerType(PlayerPointer::Type type) {
  const bool is_ingame = type == PlayerPointer::Type::Ingame;
  if (!is_ingame && Pointer_) Pointer_->StopSwitchSE();
  // The other pointer is disabled while its object can still be active, because SetSwitchEnable
  // skips the switch once the object is inactive. Deactivating first would leave the switch
  // enabled.
  if (const Ref<PlayerPointer> other = is_ingame ? OutgamePointer_ : Pointer_) other->SetEnable(false, false);
  if (Pointer_) Pointer_->Owner().SetActive(is_ingame);
  if (OutgamePointer_) OutgamePointer_->Owner().SetActive(!is_ingame);

  ActivePointer_ = is_ingame ? Pointer_ : OutgamePointer_;
  if (!ActivePointer_) return;
  ActivePointer_->Reset();
  // This fills the charge only if the pointer is in its cool time, the state that enabling puts it
  // in.
  ActivePointer_->SetFullCharge();
}

void Player::SetTransform(Vector3 position, Quaternion rotation, bool sync_camera) {
  Owner().SetPositionAndRotation(position, rotation);
  if (sync_camera) SyncCamera();
}

void Player::ShowChairModel(bool is_show) {
  if (ChairRoot_) ChairRoot_->SetActive(is_show);
  if (ChainRoot_) ChainRoot_->SetActive(is_show);
}

void Player::ShowOriginalModel(bool is_show) {
  const bool changes = ModelRoot_ && ModelRoot_->IsActive() != is_show;
  if (changes) ModelRoot_->SetActive(is_show);
  // Either a real change of visibility or a rebind still owed since the start or the last Reset
  // leads to a rebind. Repeating the same mask afterwards costs nothing here.
  if (changes || !IsDoneInitialRebind_) RebindModelOnly();
}

void Player::RebindModelOnly() {
  // A request made while a rebind is pending joins it. On an inactive player nothing runs, and
  // IsDoneInitialRebind_ stays as it was, so a first rebind is still owed and ShowOriginalModel
  // tries again later.
  if (!ResettingModel_.IsRunning() && Owner().IsActiveInHierarchy()) ResettingModel_ = Run(CoResetModel());
}

Ref<Object> Player::FaceTransform() {
  // The camera is looked up on demand and kept, so calls made before it exists return null and
  // later ones try again.
  if (!CameraTransform_ && VRManager::IsExists()) CameraTransform_ = VRManager::Instance()->CameraTransform();
  return CameraTransform_;
}

PlayerHeadGesture::Result Player::HeadGestureResult() const {
  return HeadGesture_ ? HeadGesture_->GestureResult() : PlayerHeadGesture::Result::None;
}

PlayerHandGesture::Result Player::HandGestureResult() const {
  return HandGesture_ ? HandGesture_->GestureResult() : PlayerHandGesture::Result::None;
}

void Player::OnCreate() {
  if (CheckInstance()) {
    PlayerLink::Register(this);
    ReferenceResolver::Register(ReferenceResolver::Type::Player, this);
  }
  // Both pointers stay inactive until SetActivePointerType picks one.
  if (Pointer_) Pointer_->Owner().SetActive(false);
  if (OutgamePointer_) OutgamePointer_->Owner().SetActive(false);
}

void Player::OnStart() {
  // If the headset is not ready yet, the attachment waits for the manager's event.
  if (VRManager::Ready()) {
    AttachLookAtPlayer();
  } else if (VRManager::IsExists()) {
    VRManager::Instance()->EnableDeviceEvent.Add(this, &Player::AttachLookAtPlayer);
  }
}

void Player::OnUpdate() {
  // The pose check comes first, so it is updated even during calibration or while the button is
  // masked off. It uses the kept camera and is skipped until FaceTransform has found one.
  const bool is_locked =
      CameraTransform_ && PlayerPoseChecker_ && PlayerPoseChecker_->UpdateCheck(*CameraTransform_);
  if (!is_locked && !Calibration::IsUnderWay() && CanPushButton_) ReadSwitch();
  // Outside the lock on input, so that the body recovers even while presses are ignored.
  if (IK_ && IK_->IsOccurredAnimatorBug()) RebindModelOnly();
}

void Player::OnLateUpdate() {
  const auto flow = GameFlow::Find();
  if (SyncCameraMode_ && !(flow && flow->IsMonitorDemoPlaying())) SyncCamera();
}

void Player::OnDestroy() {
  if (VRManager::IsExists())
    VRManager::Instance()->EnableDeviceEvent.Remove(this, &Player::AttachLookAtPlayer);
}

void Player::SetEnableCameraDistanceCheck(bool enabled) {
  if (PlayerPoseChecker_) PlayerPoseChecker_->SetEnableCameraDistanceCheck(enabled);
}

bool Player::IsPoseWarningShowing() const {
  return PlayerPoseChecker_ && PlayerPoseChecker_->IsWarningShowing();
}

void Player::AttachLookAtPlayer() {
  // FaceTransform is called for its side effect too: it fills CameraTransform_, which becomes the
  // parent below.
  if (!FaceTransform() || !LookAtPlayer_) return;
  LookAtPlayer_->SetParent(CameraTransform_.Get());
  LookAtPlayer_->SetLocalPosition(LookOffset_);
}

void Player::ReadSwitch() {
  const Ref<VRController> controller = VRController::Ready();
  if (!controller || !BodyAnimator_) return;
  BodyAnimator_->SetBool(HashPushSwitch, controller->GetPointerButton());

  // The shot waits for the thumb: it is asked for once, when the press has reached the animation.
  const engine::AnimatorStateInfo state = BodyAnimator_->GetCurrentStateInfo(SwitchLayer);
  // True in the first reading that finds the layer in Push after another state, so holding the
  // button asks for one shot. The next one needs the animation to leave Push and enter it again.
  const bool has_pushed = state.ShortNameHash == HashPush && SwitchLayerStateInfo_.ShortNameHash != HashPush;
  if (has_pushed && ActivePointer_) ActivePointer_->RequestStart();
  SwitchLayerStateInfo_ = state;
}

void Player::SyncCamera() {
  // SyncCameraMode_ is not looked at here but in OnLateUpdate, which lets SetTransform move a
  // fixed view.
  if (!CameraRigAnchor_ || !VRManager::IsExists()) return;
  VRManager::Instance()->CameraCenter()->SetPositionAndRotation(CameraRigAnchor_->Position(),
                                                                CameraRigAnchor_->Rotation());
}

engine::Sequence Player::CoResetModel() {
  co_await engine::NextFrame();
  if (BodyAnimator_) BodyAnimator_->Rebind();
  Log::Info("<Player> BodyAnimator Rebinded !");
  // The IK is reset after the rebind, so that its fresh start is not followed by another jump of
  // the animator.
  if (IK_) IK_->ResetIK();
  // Set at the end, so the rebind counts as owed until it has really run.
  IsDoneInitialRebind_ = true;
}

}  // namespace game

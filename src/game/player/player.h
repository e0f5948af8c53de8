#pragma once

#include <cstdint>

#include "engine/animation/state_info.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/frame/frame_order.h"
#include "game/frame/player_link.h"
#include "game/frame/singleton_component.h"
#include "game/player/gestures/player_hand_gesture.h"
#include "game/player/gestures/player_head_gesture.h"
#include "game/player/pointer/player_pointer.h"

namespace game {

class PlayerChainChecker;
class PlayerIK;
class PlayerPoseChecker;
class PortableObject;

/// The seated player: a body chained to a wheelchair, with a switch in its right hand. The rest of the game
/// switches its parts on and off through the function mask.
class Player : public SingletonComponent<Player>, public Character, public PlayerLink {
 public:
  /// Bits, joined with `|`. A mask keeps those that have no name.
  enum class FunctionMask : int32_t {
    HeadGesture = 1,
    IK = 2,
    PushButton = 4,
    Pointer = 8,
    FixedCamera = 16,  ///< The view stays where it is when the body moves.
    CheckCameraPos = 32,
    ShowModel = 64,
    HandGesture = 128,
  };
  /// FixedCamera is among them.
  static constexpr auto AllFunctions = static_cast<FunctionMask>(-1);

  static void Describe(engine::Fields<Player>& fields);

  /// 0 before the first SetFunctionMask.
  FunctionMask CurrentFunctionMask() const { return CurrentFunctionMask_; }
  bool HasFunction(FunctionMask function) const;
  /// Applies every bit, changed or not.
  void SetFunctionMask(FunctionMask mask, bool play_switch_se);
  /// Writes the present mask back with one bit set or cleared.
  void SetFunction(FunctionMask function, bool enabled, bool play_switch_se);

  /// For the entry to an area: ends a shot, calms the arms and the chains, and brings hidden chains back.
  void Reset();
  /// The other pointer is disabled; the chosen one keeps what the last mask gave it.
  void SetActivePointerType(PlayerPointer::Type type);
  /// With `sync_camera` the view moves too, at once and even when it is fixed.
  void SetTransform(Vector3 position, Quaternion rotation, bool sync_camera);
  void ShowChairModel(bool is_show);
  void ShowOriginalModel(bool is_show);
  /// Restarts the body's animator in the next frame.
  void RebindModelOnly() override;

  /// The head camera; none before the headset is up.
  Ref<Object> FaceTransform();
  PlayerHeadGesture::Result HeadGestureResult() const;
  PlayerHandGesture::Result HandGestureResult() const;

  /// The in-game pointer.
  Ref<PlayerPointer> Pointer() const { return Pointer_; }
  Ref<PlayerPointer> OutgamePointer() const { return OutgamePointer_; }
  /// The one that a press fires; none before SetActivePointerType.
  Ref<PlayerPointer> ActivePointer() const { return ActivePointer_; }
  Ref<PlayerHeadGesture> HeadGesture() const { return HeadGesture_; }
  Ref<PlayerHandGesture> HandGesture() const { return HandGesture_; }
  Ref<PlayerIK> IK() const { return IK_; }
  Ref<PlayerPoseChecker> GetPlayerPoseChecker() const { return PlayerPoseChecker_; }
  Ref<PortableObject> SwitchPortableObject() const { return SwitchPortableObject_; }
  Ref<MeshRoot> SwitchMeshRoot() const { return SwitchMeshRoot_; }
  Ref<MeshRoot> ChairMeshRoot() const { return ChairMeshRoot_; }
  Ref<Object> LookTransform() const { return LookAtPlayer_; }
  Ref<Object> PlayerRoot() const { return PlayerRoot_; }
  Ref<engine::Animator> PlayerRootAnimator() const { return PlayerRootAnimator_; }
  Ref<Object> CameraRigAnchor() const override { return CameraRigAnchor_; }
  Ref<MeshRoot> GetMeshRoot() override { return MeshRoot_; }
  Ref<SkeletonRoot> GetSkeletonRoot() override { return SkeletonRoot_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  int UpdatePriority() const override { return UpdateOrder::Player; }
  int LateUpdatePriority() const override { return LateOrder::Player; }

  Ref<engine::Animator> GetCharacterAnimator() override { return PlayerRootAnimator_; }
  Ref<Object> GetLookTransform() override { return LookAtPlayer_; }
  void SetEnableCameraDistanceCheck(bool enabled) override;
  bool IsPoseWarningShowing() const override;

  void AttachLookAtPlayer();
  void ReadSwitch();
  void SyncCamera();
  engine::Sequence CoResetModel();

  Ref<Object> ModelRoot_;
  Ref<Object> BodyRoot_;
  Ref<Object> SwitchRoot_;
  Ref<Object> ChairRoot_;
  Ref<engine::Animator> BodyAnimator_;
  Ref<SkeletonRoot> SkeletonRoot_;
  Ref<PortableObject> SwitchPortableObject_;
  Ref<MeshRoot> MeshRoot_;
  Ref<MeshRoot> SwitchMeshRoot_;
  Ref<MeshRoot> ChairMeshRoot_;
  Ref<Object> ChainRoot_;
  Ref<Object> LookAtPlayer_;
  Vector3 LookOffset_;  // from the head camera, in its space
  Ref<PlayerHeadGesture> HeadGesture_;
  Ref<PlayerHandGesture> HandGesture_;
  Ref<PlayerPointer> Pointer_;
  Ref<PlayerPointer> OutgamePointer_;
  Ref<PlayerIK> IK_;
  Ref<Object> CameraRigAnchor_;
  Ref<Object> PlayerRoot_;
  Ref<engine::Animator> PlayerRootAnimator_;
  Ref<PlayerPoseChecker> PlayerPoseChecker_;
  Ref<PlayerChainChecker> PlayerChainChecker_;

  Ref<PlayerPointer> ActivePointer_;
  FunctionMask CurrentFunctionMask_{};
  Ref<Object> CameraTransform_;
  engine::AnimatorStateInfo SwitchLayerStateInfo_;  // as of the last frame in which input was taken
  engine::SequenceHandle ResettingModel_;
  bool SyncCameraMode_ = true;
  bool CanPushButton_ = false;
  bool IsDoneInitialRebind_ = false;
};

constexpr Player::FunctionMask operator|(Player::FunctionMask a, Player::FunctionMask b) {
  return static_cast<Player::FunctionMask>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Player::FunctionMask operator&(Player::FunctionMask a, Player::FunctionMask b) {
  return static_cast<Player::FunctionMask>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Player::FunctionMask operator~(Player::FunctionMask mask) {
  return static_cast<Player::FunctionMask>(~static_cast<int32_t>(mask));
}

}  // namespace game

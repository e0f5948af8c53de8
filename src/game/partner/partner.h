#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/state_info.h"
#include "game/body/locomotion/move_setting_so.h"
#include "game/body/rig/animation_event_listener.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/frame/singleton_component.h"
#include "game/frame/util/logger.h"
#include "game/partner/model/partner_model_binding.h"

namespace engine {
class AnimatorController;
}

namespace game {

class LipSyncHelper;
class PartnerAI;
class PartnerLookAtAI;
class VocalizationController;
class VoicePlayListPlayer;

/// Lirra. She wears one model at a time, and has two minds: one that carries out commands and one that
/// chooses what she looks at.
class Partner : public SingletonComponent<Partner>, public Character {
 public:
  static constexpr std::string_view FacialLayerName = "Face Layer";

  static void Describe(engine::Fields<Partner>& fields);

  /// Keeps the animator controller that is in use. A type that she has no model for changes nothing.
  void SetModelBinding(PartnerModelBinding::ModelType type);
  /// True stops her, empties both minds and hands her to scripted sequences; false gives her back.
  void SetEventMode(bool event_mode);
  void SetAIEnabled(bool enabled);
  void SetLookAtAIEnabled(bool enabled);
  /// Frees her hands and her gaze, and calms what swings. For after a teleport.
  void Reset();
  void ResetDynamics();

  /// As of this frame's update, which is before the animator's step.
  bool IsIdleMotion(bool accept_in_transition) const;
  bool IsFacialIdleMotion(bool accept_in_transition) const;
  /// No command runs, nothing holds her gaze, and she stands idle.
  bool IsIdle() const;
  /// Seconds that she has been idle; -1 while she is not.
  float IdleTimer() const { return IdleTimer_; }
  /// `stop_immediately` also stops her walking.
  void ForceIdle(bool stop_immediately);
  void ForceFacialIdle();
  /// Turns her on the spot by animation: -1 to the left, 1 to the right. `on_finish` may be null.
  void FixedTurn(int32_t direction, engine::Callback<> on_finish);
  /// Null brings the default controller back.
  void OverrideAnimatorController(std::shared_ptr<engine::AnimatorController> anim_ctrl);

  void SetEyeJitterParams(const EyeJitterController::JitterParameters& jitter_params);
  void RestoreEyeJitterParams() { SetEyeJitterParams(DefaultEyeJitterParams_); }

  /// One callback for each event name.
  void AddAnimEventListener(std::string_view event_name, AnimationEventListener::Callback callback);
  void RemoveAnimEventListener(std::string_view event_name);

  // What belongs to the bound model changes with it: ask again instead of keeping it.

  /// The first call binds the default model.
  Ref<PartnerModelBinding> CurrentModelBinding();
  Ref<IKManager> IK() { return CurrentModelBinding()->IK(); }
  Ref<LocomotionSimpleAgent> LocoAgent() { return CurrentModelBinding()->LocoAgent(); }
  Ref<ShortLocomotionAgent> ShortLocoAgent() { return CurrentModelBinding()->ShortLocoAgent(); }
  Ref<MeshRoot> GetMeshRoot() override { return CurrentModelBinding()->GetMeshRoot(); }
  Ref<SkeletonRoot> GetSkeletonRoot() override { return CurrentModelBinding()->GetSkeletonRoot(); }
  Ref<Object> NeckTransform() { return CurrentModelBinding()->NeckTransform(); }
  Ref<Object> EyePointerDetectorTransform() { return CurrentModelBinding()->EyePointerDetectorTransform(); }
  Ref<AnimationEventListener> AnimEventListener() { return CurrentModelBinding()->AnimEventListener(); }
  Ref<SpringManager> GetSpringManager() { return CurrentModelBinding()->GetSpringManager(); }
  std::span<const Ref<engine::Cloth>> Clothes() { return CurrentModelBinding()->Clothes(); }
  Ref<engine::Animator> GetAnimator() const { return Animator_; }

  const std::shared_ptr<engine::AnimatorController>& DefaultAnimatorController() const {
    return DefaultAnimatorController_;
  }
  Ref<PartnerAI> AI() const { return AI_; }
  Ref<PartnerLookAtAI> GetLookAtAI() const { return LookAtAI_; }
  Ref<Footstep> GetFootstep() override { return Footstep_; }
  Ref<VocalizationController> GetVocalizationController() const { return VocalizationController_; }
  Ref<VoicePlayListPlayer> GetVoicePlayListPlayer() const { return VoicePlayListPlayer_; }
  Ref<LipSyncHelper> LipSync() const { return LipSync_; }
  const std::shared_ptr<MoveSettingMatrixSO>& MoveSettingMatrix() const { return MoveSettingMatrix_; }
  PartnerCondition MoveCondition() const { return MoveCondition_; }
  void SetMoveCondition(PartnerCondition condition) { MoveCondition_ = condition; }
  /// From her start on it passes only warnings and errors.
  const Logger& GetLogger() const { return Logger_; }
  /// Hers, or the engine's log when there is no partner.
  static Logger LoggerOrDefault() { return IsExists() ? Instance()->GetLogger() : Logger(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<engine::Animator> GetCharacterAnimator() override { return Animator_; }
  Ref<Object> GetLookTransform() override { return NeckTransform(); }

  Ref<PartnerModelBinding> FindModel(PartnerModelBinding::ModelType type) const;
  void TakeOff(PartnerModelBinding& model);
  void ConnectModel(PartnerModelBinding& model);
  void ShareLogger();
  bool IsInFixedTurn() const;
  engine::Sequence CoWaitFixedTurn(engine::Callback<> on_finish);

  /// The default model is worn as it is. The others are inactive originals, of which she wears a copy.
  std::vector<Ref<PartnerModelBinding>> ModelBindings_ =
      std::vector<Ref<PartnerModelBinding>>(PartnerModelBinding::ModelTypeCount);
  std::shared_ptr<MoveSettingMatrixSO> MoveSettingMatrix_;
  PartnerCondition MoveCondition_ = PartnerCondition::Normal;
  Ref<VocalizationController> VocalizationController_;
  Ref<VoicePlayListPlayer> VoicePlayListPlayer_;
  EyeJitterController::JitterParameters DefaultEyeJitterParams_;

  Ref<PartnerModelBinding> DefaultModelBinding_;
  Ref<PartnerModelBinding> CurrentModelBindingInternal_;
  bool IsModelBindingInitialized_ = false;
  Ref<engine::Animator> Animator_;
  std::shared_ptr<engine::AnimatorController> DefaultAnimatorController_;
  Ref<PartnerAI> AI_;
  Ref<PartnerLookAtAI> LookAtAI_;
  Ref<Footstep> Footstep_;
  Ref<LipSyncHelper> LipSync_;
  EyeJitterController::JitterParameters CurrentEyeJitterParams_;
  engine::AnimatorStateInfo CurrentBaseStateAnim_;
  bool IsInStateAnimTransition_ = false;
  engine::SequenceHandle SequenceWaitFixedTurn_;
  float IdleTimer_ = -1;
  Logger Logger_;
};

}  // namespace game

#pragma once

#include <optional>

#include "engine/ik/biped_ik.h"
#include "engine/ik/grounder.h"
#include "game/body/ik/smooth_aim_at.h"
#include "game/body/look/advanced_look_at_ik.h"
#include "game/body/look/smooth_look_at.h"
#include "game/body/rig/animation_event_listener.h"

namespace game {

/// Owns a character's inverse kinematics: others give it look and aim targets, and it drives the solvers
/// on its object. Any solver may be absent.
class IKManager : public engine::Component {
 public:
  enum class EffectorType { LeftHand, RightHand };
  using OnLookAtTargetChanged = engine::Callback<Ref<Object>>;

  /// The animation event that a deferred aim waits for.
  static constexpr std::string_view AimSolverEvent = "AimSolverEvent";

  static void Describe(engine::Fields<IKManager>& fields);

  void InitializeIfNecessary();
  Ref<engine::BipedIK> RigIK();
  Ref<engine::Grounder> GrounderRigIK();
  Ref<AdvancedLookAtIK> LookAtIK();
  SmoothLookAt& GetSmoothLookAt() { return SmoothLookAt_; }
  void SetLogger(const Logger& logger);

  /// `continue_time` is how long, in seconds, the look is held once the target is cleared; negative draws
  /// one.
  void SetLookAtTarget(Ref<Object> target, float continue_time) {
    SetLookAtTarget(target, {}, continue_time);
  }
  void SetLookAtTarget(Ref<Object> target, Vector3 offset, float continue_time);
  void SetSubLookAtTarget(Ref<Object> target, Vector3 offset, float rate, float continue_time);
  void ResetLookAtTarget(bool keep_continue_time);

  /// Points a hand at the target; none lowers it. Only the latest of the requests that wait for the event is
  /// kept.
  void SetAimTarget(bool left, Ref<Object> target, Vector3 offset, float transition_time,
                    bool wait_anim_event);
  /// Null without a full-body solver. It lives as long as that solver: ask again in each frame.
  engine::IKEffector* GetIKEffector(EffectorType effector_type);

  /// Frees the effectors, lowers both hands, and forgets an aim that waits for its event.
  void ResetIK();
  /// The same, and ends the look.
  void ResetAll();

  // The feet in the world, as the last frame's IK left them.
  Vector3 LateLeftFootPos() const { return LateLeftFoot_.Position; }
  Vector3 LateRightFootPos() const { return LateRightFoot_.Position; }
  Quaternion LateLeftFootRot() const { return LateLeftFoot_.Rotation; }
  Quaternion LateRightFootRot() const { return LateRightFoot_.Rotation; }

  // Objects whose animated local poses carry weight curves for state behaviours.
  Ref<Object> LookAtWeightLocator, FootLockWeightLocator;
  OnLookAtTargetChanged OnLookAtTargetChangedListener;

 private:
  class FootRecorder;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  int LateUpdatePriority() const override { return LateOrder::IKManager; }

  void UpdateSmoothLookAtParameters();
  void SetAimTargetInternal(bool left, const SmoothAimAt::AimAtTarget& aim);
  void RecordFeet();
  template <class Visitor>
  void ForEachAim(Visitor visit) {
    if (LeftAim_) visit(*LeftAim_);
    if (RightAim_) visit(*RightAim_);
  }

  Ref<engine::AimIK> AimSolverLeft_, AimSolverRight_;
  Ref<Object> SmoothLookAtOwner_;

  // The look tuning; see SmoothLookAt. It is copied there once, at initialisation.
  PartsFloat LookStartWeightSpeed_{{1.5f, 2.1f, 6}};
  PartsFloat LookEndWeightSpeed_{{1.5f, 2.1f, 6}};
  PartsFloat LookPointSpeed_{{0.3f, 0.6f, 2.4f}};
  PartsFloat LookPointAngularSpeed_{{90, 90, 90}};
  PartsFloat LookPointAngularAccel_{{90, 90, 90}};
  PartsFloat LookDelayTime_{{0.1f, 0.05f, 0}};
  PartsFloat LookDirectionAngleMinThreshold_{{30, 30, 30}};
  PartsFloat LookDirectionAngleMaxThreshold_{{120, 120, 120}};
  float LookContinueMinTime_ = 0, LookContinueMaxTime_ = 0;
  float RecalcLookAtPathDistanceThreshold_ = 0.5f;

  bool IsInitialized_ = false;
  Ref<engine::BipedIK> RigIK_;
  Ref<engine::Grounder> GrounderRigIK_;
  Ref<AdvancedLookAtIK> LookAtIK_;
  Ref<AnimationEventListener> EventListener_;
  Logger Logger_;
  SmoothLookAt SmoothLookAt_;
  std::optional<SmoothAimAt> LeftAim_, RightAim_;
  engine::Pose LateLeftFoot_, LateRightFoot_;
};

}  // namespace game

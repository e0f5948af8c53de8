#pragma once

#include <optional>
#include <string>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

class PlayerPointerEffect;
class PlayerSwitch;
class PointerEventTrigger;
class SoundAgent;

/// The beam that is aimed with the head and fired with the switch. A shot drains the charge, invokes whatever
/// it ends on, and is followed by a recharge. Every operation may be called before the create hook has run.
class PlayerPointer : public engine::Component {
 public:
  /// The out-of-game beam stays shown between shots.
  enum class Type { Outgame, Ingame };
  enum class State { Ready, Active, CoolTime, Disable };

  static void Describe(engine::Fields<PlayerPointer>& fields);

  Type PointerType() const { return PointerType_; }
  State CurrentState() const { return CurrentState_; }
  bool IsPointerActive() const { return CurrentState_ == State::Active; }
  /// 0..1
  float ChargeRate() const { return ChargeRate_; }
  /// The ray runs along its forward axis, shown or not.
  Ref<Object> PointerRootTransform() const { return PointerRoot_; }

  /// Taken by this frame's late update if the pointer is ready, and else dropped. A disabled one sputters.
  void RequestStart();
  /// A shot in flight runs out before a disable takes effect, but invokes nothing.
  void SetEnable(bool is_enabled, bool play_se);
  /// Ends a shot in the next late update, as if it had run out.
  void Reset();
  /// Only during the cool time.
  void SetFullCharge();
  void SetCoolTimeScale(float scale) { CoolTimeScale_ = scale; }
  void StopSwitchSE();

  /// The beam's local height in metres and its tilt in degrees.
  void ChangePointerOffsetYAndAngleX(float offset_y, float angle_x);
  void RevertPointerOffsetYAndAngleX();
  /// The beam's start (0) or end (1) in the world; none while it is hidden.
  std::optional<Vector3> GetPointerPos(int32_t index) const;

  /// Miss listeners hear of a shot that ends without a target.
  void AddMissEvent(engine::Callback<> callback) { MissEvent_.Add(std::move(callback)); }
  void RemoveMissEvent(const engine::Callback<>& callback) { MissEvent_.Remove(callback); }

 private:
  /// What a step of the state has brought about.
  enum class Milestone { None, CoolTimeStarted, FullCharged };

  struct Placement {
    float OffsetY, AngleX;
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::PlayerPointer; }

  bool IsBeamShown() const { return PointerRoot_->IsActive(); }
  void Disable(bool play_se);
  void Enable(bool play_se);
  void SetSwitchEnable(bool is_enabled, bool play_se);
  void RememberOrigin();
  void Vibrate(float time, float frequency) const;

  Milestone StepState();
  void StartShot();
  Milestone EndShot();
  void FinishCharging();
  void StartUnavailableFeedback();
  void StepUnavailableBeam();
  void ShowCharge(Milestone milestone);
  void DrawBeams();
  Ref<PointerEventTrigger> FindTarget() const;
  void LeavePointedTarget();
  void SendPointerEvents(Ref<PointerEventTrigger> target);
  void SendLookEvents(Ref<PointerEventTrigger> target);

  Type PointerType_ = Type::Outgame;
  Ref<Object> PointerRoot_;
  Ref<Object> NGPointerRoot_;  // the beam of a press while disabled
  bool EnablePointerHaptics_ = true;
  float PointerHapticsTime_ = 1;  // all times are seconds; one of 0 or less is over at once
  float PointerNormalizedHapticsFrequency_ = 0.85f;
  float PointerHapticsTimeOnCharged_ = 0.15f;
  float PointerNormalizedHapticsFrequencyOnCharged_ = 0.45f;
  float PointerActiveTime_ = 1;
  float PointerBlinkTime_ = 1;  // the last part of a shot, over which the beam fades
  float PointerCoolTime_ = 1;
  float PointerDisableTime_ = 0.5f;
  float PointerDisableEffectTime_ = 1;
  engine::LayerMask EventHitLayerMask_;
  Ref<SoundAgent> SoundAgent_;
  Ref<engine::Component> PointerLookAt_;
  Ref<PlayerSwitch> Switch_;
  std::string SwitchNGShootSEBase_ = "PlayerSwitchNGShoot[01-04]";
  std::string SwitchNGSparkSEBase_ = "PlayerSwitchSpark[01-07]";

  Ref<PlayerPointerEffect> DefaultPointerEffect_;
  Ref<PlayerPointerEffect> NGPointerEffect_;
  Ref<PointerEventTrigger> LastPointEventTrigger_;
  Ref<PointerEventTrigger> LastLookEventTrigger_;
  engine::Signal<> MissEvent_;
  std::optional<Placement> Origin_;
  State CurrentState_ = State::Ready;
  float ChargeRate_ = 1;
  float CoolTimeScale_ = 1;
  float BacklightWeight_ = 0;    // rises to 1 while disabled
  float DisableEffectRate_ = 0;  // falls from 1 while NGPress_
  bool IsEnable_ = true;
  bool ReqStart_ = false;
  bool ReqAbort_ = false;
  bool ReqDisable_ = false;    // at the end of the shot
  bool ShouldPlaySE_ = false;  // for that disable
  bool NGPress_ = false;
};

}  // namespace game

/*
 * Turns look and aim requests into solver input. The setters hand each request to a smoothing
 * driver; in the late update the aim drivers write to their own solvers, while the look's blended
 * weights and points are copied from here into the look-at solver. Components are fetched once by
 * InitializeIfNecessary, which the getters and target setters call first, so a request may come
 * before OnCreate. OnStart adds a second component that stores the foot poses late in each frame,
 * for others to read in the next.
 */
#include "game/body/ik/ik_manager.h"

#include <utility>

#include "game/frame/vr/platform_utils.h"

namespace game {

/// The manager's second turn in a frame: its own comes before the solvers, this one after them.
class IKManager::FootRecorder : public engine::Component {
 public:
  Ref<IKManager> Manager;

 private:
  void OnLateUpdate() override {
    // Disabling the manager doesn't stop this component's own update, so the check is what keeps
    // the last recorded poses while the manager is off.
    if (Manager && Manager->IsEnabled()) Manager->RecordFeet();
  }
  int LateUpdatePriority() const override { return LateOrder::FootRecording; }
};

void IKManager::Describe(engine::Fields<IKManager>& fields) {
  fields.Add("_AimSolverLeft", &IKManager::AimSolverLeft_);
  fields.Add("_AimSolverRight", &IKManager::AimSolverRight_);
  fields.Add("LookAtWeightLocator", &IKManager::LookAtWeightLocator);
  fields.Add("FootLockWeightLocator", &IKManager::FootLockWeightLocator);
  fields.Add("SmoothLookAtOwner", &IKManager::SmoothLookAtOwner_).Note("its own object unless given");
  fields.Add("LookStartWeightSpeed", &IKManager::LookStartWeightSpeed_);
  fields.Add("LookEndWeightSpeed", &IKManager::LookEndWeightSpeed_);
  fields.Add("LookPointSpeed", &IKManager::LookPointSpeed_);
  fields.Add("LookPointAngularSpeed", &IKManager::LookPointAngularSpeed_);
  fields.Add("LookPointAngularAccel", &IKManager::LookPointAngularAccel_);
  fields.Add("LookDelayTime", &IKManager::LookDelayTime_);
  fields.Add("LookDirectionAngleMinThreshold", &IKManager::LookDirectionAngleMinThreshold_);
  fields.Add("LookDirectionAngleMaxThreshold", &IKManager::LookDirectionAngleMaxThreshold_);
  fields.Add("LookContinueMinTime", &IKManager::LookContinueMinTime_);
  fields.Add("LookContinueMaxTime", &IKManager::LookContinueMaxTime_);
  fields.Add("RecalcLookAtPathDistanceThreshold", &IKManager::RecalcLookAtPathDistanceThreshold_);
}

void IKManager::OnCreate() { InitializeIfNecessary(); }

void IKManager::InitializeIfNecessary() {
  // The flag is set before the lookups, so a call that comes back here during them returns at
  // once. A component added to the object after the first call is not picked up.
  if (std::exchange(IsInitialized_, true)) return;
  RigIK_ = Owner().GetComponent<engine::BipedIK>();
  EventListener_ = Owner().GetComponent<AnimationEventListener>();
  GrounderRigIK_ = Owner().GetComponent<engine::Grounder>();
  if (GrounderRigIK_) GrounderRigIK_->SetEnabled(false);
  LookAtIK_ = Owner().GetComponent<AdvancedLookAtIK>();
  SmoothLookAt_.Owner = SmoothLookAtOwner_ ? SmoothLookAtOwner_ : Ref(Owner());
  if (LookAtIK_) UpdateSmoothLookAtParameters();
  // A driver is built only for a solver that is set. An empty optional thus means that this side
  // can't aim, and ForEachAim and SetAimTargetInternal pass it over.
  if (AimSolverLeft_) LeftAim_.emplace(AimSolverLeft_);
  if (AimSolverRight_) RightAim_.emplace(AimSolverRight_);
  // SetLogger reaches only drivers that exist, so one given before this point is passed on now.
  ForEachAim([this](SmoothAimAt& aim) { aim.SetLogger(Logger_); });
}

void IKManager::UpdateSmoothLookAtParameters() {
  SmoothLookAt& look = SmoothLookAt_;
  look.LookStartWeightSpeed = LookStartWeightSpeed_;
  look.LookEndWeightSpeed = LookEndWeightSpeed_;
  look.LookPointSpeed = LookPointSpeed_;
  look.LookPointAngularSpeed = LookPointAngularSpeed_;
  look.LookPointAngularAccel = LookPointAngularAccel_;
  look.LookDelayTime = LookDelayTime_;
  look.LookDirectionAngleMinThreshold = LookDirectionAngleMinThreshold_;
  look.LookDirectionAngleMaxThreshold = LookDirectionAngleMaxThreshold_;
  look.LookContinueMinTime = LookContinueMinTime_;
  look.LookContinueMaxTime = LookContinueMaxTime_;
  // Squared once here, to be compared with squared distances: the default 0.5 becomes 0.25.
  look.RecalcLookAtPathDistanceThresholdSqr =
      RecalcLookAtPathDistanceThreshold_ * RecalcLookAtPathDistanceThreshold_;
}

void IKManager::OnStart() {
  // Without a biped solver there are no feet to record and no iterations to cut, so the recorder
  // isn't added either.
  if (!RigIK_) return;
  Owner().AddComponent<FootRecorder>([this](FootRecorder& recorder) { recorder.Manager = this; });
  // The recorder hasn't had its turn yet; without this call a reader in the first frame would get
  // default poses.
  RecordFeet();
  if (PlatformUtils::IsLowSpecPlatform() && RigIK_->Solver.Iterations != 1) {
    RigIK_->Solver.Iterations = 1;
    Log::Info("負荷対策のため、RigIKのイテレーション数を1に変更します");
  }
}

void IKManager::OnLateUpdate() {
  // The aims don't need the look-at solver, so they are updated before the return for a missing
  // one.
  ForEachAim([](SmoothAimAt& aim) { aim.Update(); });
  if (!LookAtIK_) return;
  SmoothLookAt_.DebugLog = LookAtIK_->DebugLog;
  // Must come before the weights and points are read, or the solver would lag a frame behind the
  // look.
  SmoothLookAt_.Update();
  const PartsFloat& weight = SmoothLookAt_.CurrentWeight();
  const PartsVector3& point = SmoothLookAt_.LookPoint();
  IKSolverAdvancedLookAt& solver = LookAtIK_->Solver;
  solver.BodyIKPositionWeight = weight.Body;
  solver.HeadIKPositionWeight = weight.Head;
  solver.EyesIKPositionWeight = weight.Eyes;
  solver.BodyIKPosition = point.Body;
  solver.HeadIKPosition = point.Head;
  solver.EyesIKPosition = point.Eyes;
}

void IKManager::RecordFeet() {
  if (!RigIK_) return;
  // The pose is copied, so it stays as it was while the next frame's animation moves the bone. A
  // foot missing from the references keeps its former value.
  if (const auto foot = RigIK_->References().LeftFoot()) LateLeftFoot_ = foot->WorldPose();
  if (const auto foot = RigIK_->References().RightFoot()) LateRightFoot_ = foot->WorldPose();
}

void IKManager::OnDestroy() {
  // The waiting callback captures this manager, so it must not outlive it.
  if (EventListener_) EventListener_->RemoveListener(AimSolverEvent);
}

Ref<engine::BipedIK> IKManager::RigIK() {
  InitializeIfNecessary();
  return RigIK_;
}

Ref<engine::Grounder> IKManager::GrounderRigIK() {
  InitializeIfNecessary();
  return GrounderRigIK_;
}

Ref<AdvancedLookAtIK> IKManager::LookAtIK() {
  InitializeIfNecessary();
  return LookAtIK_;
}

void IKManager::SetLogger(const Logger& logger) {
  Logger_ = logger;
  ForEachAim([this](SmoothAimAt& aim) { aim.SetLogger(Logger_); });
  SmoothLookAt_.SetLogger(Logger_);
}

void IKManager::SetLookAtTarget(Ref<Object> target, Vector3 offset, float continue_time) {
  InitializeIfNecessary();
  SmoothLookAt_.SetTarget(target, offset, continue_time);
  // Told after the look has the new target, and on every call, with null or an unchanged target
  // too. SetSubLookAtTarget and ResetLookAtTarget don't tell it.
  OnLookAtTargetChangedListener(target);
}

void IKManager::SetSubLookAtTarget(Ref<Object> target, Vector3 offset, float rate, float continue_time) {
  InitializeIfNecessary();
  SmoothLookAt_.SetSubTarget(target, offset, rate, continue_time);
}

void IKManager::ResetLookAtTarget(bool keep_continue_time) { SmoothLookAt_.ResetTarget(keep_continue_time); }

void IKManager::SetAimTarget(bool left, Ref<Object> target, Vector3 offset, float transition_time,
                             bool wait_anim_event) {
  InitializeIfNecessary();
  const SmoothAimAt::AimAtTarget aim{target, offset, transition_time};
  // Without a listener the event could never arrive, so the aim is applied at once instead of
  // being lost.
  if (!wait_anim_event || !EventListener_) return SetAimTargetInternal(left, aim);
  EventListener_->AddListener(AimSolverEvent, {this, [this, left, aim](const std::string& name) {
                                                 EventListener_->RemoveListener(name);
                                                 SetAimTargetInternal(left, aim);
                                               }});
}

void IKManager::SetAimTargetInternal(bool left, const SmoothAimAt::AimAtTarget& aim) {
  if (auto& driver = left ? LeftAim_ : RightAim_)
    driver->SetTarget(aim.Target, aim.Offset, aim.TransitionTime);
}

engine::IKEffector* IKManager::GetIKEffector(EffectorType effector_type) {
  // RigIK() runs the initialisation if need be; after it the field can be read directly.
  if (!RigIK()) return nullptr;
  switch (effector_type) {
    case EffectorType::LeftHand: return &RigIK_->Solver.LeftHandEffector;
    case EffectorType::RightHand: return &RigIK_->Solver.RightHandEffector;
  }
  return nullptr;
}

void IKManager::ResetIK() {
  if (RigIK()) {
    // Goes through all the solver's effectors, not just the two hands that GetIKEffector gives
    // out.
    for (engine::IKEffector* effector : RigIK_->Solver.Effectors()) {
      effector->Target = nullptr;
      effector->PositionWeight = effector->RotationWeight = effector->MaintainRelativePositionWeight = 0;
    }
  }
  // A request left waiting would raise the hand again at the next event, after the reset.
  if (EventListener_) EventListener_->RemoveListener(AimSolverEvent);
  ForEachAim([](SmoothAimAt& aim) { aim.Reset(); });
}

void IKManager::ResetAll() {
  ResetIK();
  ResetLookAtTarget(false);
}

}  // namespace game

/*
 * Takes a walking order, runs one phase of it a frame and brings the walk to a stop.
 * StartNavigation stores the order, resets the progress and enters PathPending; from then on
 * OnUpdate refreshes the outcome, lets RunPhase do the step of the current phase and eases the
 * agent's base offset towards the measured floor. CurrentNavigationState_ ties this to
 * OnAnimatorMove, which chooses by it how root motion moves the body. OnCreate has to come first,
 * because it finds the agent and the animator that the other steps rely on.
 */
#include "game/body/locomotion/locomotion_simple_agent.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/frame/debug_reports.h"
#include "game/frame/util/math_utils.h"
#include "game/frame/util/transform_extension.h"

namespace game {

void LocomotionSimpleAgent::OnCreate() {
  LayerMask_ = engine::LayerMask::Of({"Default", "PartnerBlock"});
  // Turns the area index into a single bit, so index 3 gives 8. The mask of 31 keeps the shift
  // within the width of a 32-bit int.
  AreaMask_ = 1 << (engine::Navigation::GetAreaFromName("Walkable") & 31);

  // Found now, since an order may come in the very frame in which the model is switched on.
  Agent_ = Owner().GetComponentInParent<engine::NavMeshAgent>();
  // Body() dereferences Agent_, so it may be called only once an agent has been found.
  Rigidbody_ = Agent_ ? Body().GetComponent<engine::Rigidbody>() : nullptr;
  Animator_ = Owner().GetComponent<engine::Animator>();
  CharacterIK_ = Owner().GetComponent<IKManager>();
  if (UseShortLocomotion_) ShortLocoAgent_ = Owner().GetComponent<ShortLocomotionAgent>();
  // OnAnimatorMove uses Animator_ without a check of its own, so it is registered only when both
  // are there.
  if (Agent_ && Animator_) Animator_->SetRootMotionCallback({this, &LocomotionSimpleAgent::OnAnimatorMove});
}

void LocomotionSimpleAgent::OnStart() {
  // An order may already have arrived before this runs; switching the agent off then would cut
  // that walk short.
  if (Agent_ && CurrentNavigationState_ == NavigationState::Stop) Agent_->SetEnabled(false);
  if (UseFootPoseChecker_ && CharacterIK_) {
    FootPoseChecker_.emplace().Initialize(*CharacterIK_);
  } else if (const auto debug = DebugReports::Find()) {
    ReportFootPose(false);
    debug->SetFootPoseText("フットポーズ処理無効", Color::Black);
  }
}

void LocomotionSimpleAgent::StartNavigation(std::shared_ptr<NavigationRequest> request) {
  if (!Agent_ || !Animator_ || !request) {
    CurrentAgentState_ = AgentState::NoRouteStop;
    return Log::Error("{0}: walking needs an order, an Animator, and a NavMeshAgent above it", Name());
  }
  Request_ = std::move(request);
  // Writes into the order itself, which is shared, so a caller that kept its pointer sees the new
  // values.
  if (Request_->IsHighPrecisionMode && OverrideHighPrecFlag_) {
    Request_->GoalRadius = OverrideHighPrecSettings_.GoalRadius;
    Request_->FixPosOnGoalTurnMin = OverrideHighPrecSettings_.FixPosOnGoalTurnMin;
    Request_->FixPosOnGoalTurnMax = OverrideHighPrecSettings_.FixPosOnGoalTurnMax;
    Trace("HighPrec Setting Override");
  }
  MoveSetting_ = Request_->MoveSetting ? Request_->MoveSetting : MoveSettingSO::Default();
  if (!Request_->MoveSetting) Trace("既定のMoveSettingを使う");

  Agent_->SetEnabled(true);
  Agent_->SetSpeed(MoveSetting_->AgentSpeed);
  Agent_->SetAcceleration(MoveSetting_->AgentAcceleration);
  if (Rigidbody_ && ControlKinematic_) Rigidbody_->SetKinematic(true);
  // Reads both Request_ and MoveSetting_, and squares the goal radius, so it has to follow the
  // override and the choice of setting.
  ResetProgress();

  // She keeps her height, and sinks or rises to the floor as she goes.
  const float above_floor = RecalcBaseOffset() ? Body().Position().y - TargetBaseY_ : 0;
  // The sum is her present height above the mesh. With the floor 0.02 above the mesh and the body
  // 0.05 above the floor it starts at 0.07, and OnUpdate lowers it to 0.02 in about 50 frames at
  // the default step.
  Agent_->SetBaseOffset(TargetBaseOffset_ + above_floor);

  Agent_->ResetPath();
  Agent_->SetDestination(Request_->GoalPosition);
  Agent_->SetStopped(true);
  Animator_->SetBool(LocomotionNames::IsLocomotion, true);
  TakeRootMotion(false);
  // CoSlowdown loops until IsIdle_ is true, and ResetProgress has just cleared that; left running,
  // it would brake the new walk.
  CoroutineSlowdown_.Stop();
  ChangeNavigationState(NavigationState::PathPending);
}

void LocomotionSimpleAgent::ResetProgress() {
  IsIdle_ = IsGoalReached_ = IsMoveLimitReached_ = false;
  IsAdjustedRotation_ = IsAdjustedPosition_ = IsFaceGoalDirection_ = false;
  HasGoalTurnTarget_ = Request_->TurnTarget || Request_->TurnForward;
  GoalFitTimeout_.reset();
  ApproachSlowDownLevel_ = 0;
  TargetSlowDownSpeed_ = PrevTurnAngleDelta_ = ElapsedAdjustRotationTime_ = StrafeTime_ = 0;
  NavMeshPath_.clear();
  PathCurrCorner_ = Body().Position();
  PathCurrDir_ = Body().Forward();
  PathNextCorner_ = PathNextDir_ = std::nullopt;
  HeadTurnDirection_ = TurnDirection::Undecided;
  AllowShortLocomotion_ = Request_->AllowShortLocomotion;
  // Kept squared so that InGoalRadius needs no root: a radius of 0.05 is stored as 0.0025.
  SqrGoalRadius_ = Request_->GoalRadius * Request_->GoalRadius;
  SlowDownRadius_ = MoveSetting_->ApproachSlowDownRadius;
  History_ = {};
}

void LocomotionSimpleAgent::StopNavigation(bool stop_immediately) {
  if (!Agent_) return;
  bool is_floor_measured = false;
  if (CurrentNavigationState_ != NavigationState::Stop && Agent_->IsEnabled()) {
    // Measured before the offsets are cleared, because measuring sets TargetBaseOffset_ again.
    // TargetBaseY_ keeps the floor's height for the end of the stop.
    is_floor_measured = RecalcBaseOffset();
    Agent_->SetBaseOffset(0);
    TargetBaseOffset_ = 0;
    if (CharacterIK_ && CharacterIK_->GrounderRigIK()) CharacterIK_->GrounderRigIK()->SetWeight(0);
  }
  Agent_->SetEnabled(false);
  if (Rigidbody_ && ControlKinematic_) Rigidbody_->SetKinematic(false);
  FadeGrounder(false);
  // A rate of 0 means the setting's own, here scaled by the seconds spent in the phase, up to 1.
  // This must come before the change to Stop, which sets that time to 0 and would leave no slowing
  // at all.
  SlowDownToIdle(Motion::MovementAndRotation, stop_immediately ? 1 : 0, !stop_immediately);
  // When the ray met no floor, TargetBaseY_ is the height she was measured at.
  if (is_floor_measured) TransformExtension::SetPositionY(Body(), TargetBaseY_);
  ChangeNavigationState(NavigationState::Stop);
  // A stop can come before the first order, and GoalError reads the goal from the order.
  if (!Request_) return;
  Trace("{0} ロコモーション時間 {1} 座標 {2} （誤差 {3}）", Time::FrameCount(), TotalNavigationTime_,
        Body().Position(), GoalError());
}

void LocomotionSimpleAgent::OnUpdate() {
  if (!Agent_ || !Animator_) return;
  UpdateAgentState();
  // Most steps go by the frame, not by time, and must hold while the game is paused.
  if (CurrentAgentState_ == AgentState::ShortLocomotion || Time::Delta() == 0) return;

  const NavigationState phase = CurrentNavigationState_;
  // A waiting frame ends here, so it counts neither towards the phase's time nor as its first
  // step.
  if (!RunPhase()) return;

  const float moved_sqr = MathUtils::SqrMagnitudeXZ(PrevBaseOffsetPos_, Body().Position());
  // RecalcBaseOffset notes the position even when it fails, so the next try waits until she has
  // moved on again.
  if (Agent_->IsEnabled() && moved_sqr > BaseOffsetRecalcDist_ * BaseOffsetRecalcDist_) RecalcBaseOffset();
  Agent_->SetBaseOffset(
      engine::MoveTowards(Agent_->BaseOffset(), TargetBaseOffset_, MaxBaseOffsetStepValue_));
  // If the step changed the phase, ChangeNavigationState has already set the time to 0 and marked
  // the first step; counting now would spoil both for the new phase.
  if (phase == CurrentNavigationState_) {
    NavigationStateTime_ += Time::Delta();
    IsFirstStep_ = false;
  }
  if (Agent_->IsEnabled() && !Agent_->IsStopped()) TotalNavigationTime_ += Time::Delta();
}

/// False while the walk waits for the animator, or for her to settle on the floor.
bool LocomotionSimpleAgent::RunPhase() {
  if (IsNavigating() && IsAdjusted()) return false;
  switch (CurrentNavigationState_) {
    case NavigationState::Stop: break;
    case NavigationState::PathPending: PathPending(); break;
    case NavigationState::AgentMove: {
      // During a transition the current state is the one being left, so the state being entered
      // decides whether she may walk.
      const auto state =
          Animator_->IsInTransition(0) ? Animator_->GetNextStateInfo(0) : Animator_->GetCurrentStateInfo(0);
      if (state.ShortNameHash != LocomotionNames::LocomotionState) return false;
      AgentMove();
      break;
    }
    case NavigationState::TurnToTarget: TurnToDirection(Agent_->SteeringTarget() - Body().Position()); break;
    case NavigationState::TurnToLookAt: TurnToDirection(Request_->LookAtPos - Body().Position()); break;
    case NavigationState::GoalTurn: GoalTurn(); break;
    case NavigationState::GoalFit: GoalFit(); break;
  }
  return true;
}

void LocomotionSimpleAgent::ChangeNavigationState(NavigationState state) {
  Trace("{0} NavigationState {1} >> {2}", Time::FrameCount(), CurrentNavigationState_, state);
  CurrentNavigationState_ = state;
  NavigationStateTime_ = 0;
  IsFirstStep_ = true;
}

// Needs Agent_ to be set. The body may be the owner itself or an object above it.
Object& LocomotionSimpleAgent::Body() const { return Agent_->Owner(); }

float LocomotionSimpleAgent::CalcRemainingSqrDistance() const {
  return MathUtils::SqrMagnitudeXZ(Body().Position(), Request_->GoalPosition);
}

// Signed degrees from -180 to 180, positive towards the body's local x: a local direction of (1,
// 0, 1) gives 45 and (-1, 0, 1) gives -45. A direction with no horizontal part counts as straight
// ahead.
float LocomotionSimpleAgent::GetAngleFromForward(Vector3 world_direction) const {
  if (engine::IsZero(engine::Flat(world_direction))) return 0;
  const Vector3 local = Body().InverseTransformDirection(engine::Flat(world_direction));
  return std::atan2(local.x, local.z) * engine::RadToDeg;
}

/// Level and of length 1; her present facing for a direction that has no horizontal part.
Vector3 LocomotionSimpleAgent::FacingAlong(Vector3 direction) const {
  return engine::Normalized(
      engine::Flat(engine::IsZero(engine::Flat(direction)) ? Body().Forward() : direction));
}

/// The ordered facing, for one who stands at `from`; zero when there is none. It is not normalised.
Vector3 LocomotionSimpleAgent::FinalDirection(Vector3 from) const {
  // A turn target takes precedence over TurnForward.
  if (!Request_->TurnTarget) return Request_->TurnForward.value_or(Vector3{});
  const Vector3 target = Request_->TurnTarget->Position();
  // With the target straight above or below `from` there is no horizontal direction, so it is
  // taken from where the body stands now.
  return engine::IsZero(engine::Flat(target - from)) ? target - Body().Position() : target - from;
}

}  // namespace game

// How LocomotionSimpleAgent turns on the spot, before the walk and at the goal, and fits her onto the goal.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

constexpr float WalkingSpeedSqr = 0.0625f;  // above it a turn does not yet begin
constexpr float TurnSnapAngle = 0.5f;
constexpr float FitAngle = 0.1f;
constexpr float LeastTurnValue = 0.05f;

float YawBetween(Quaternion from, Quaternion to) { return MathUtils::AngleAroundAxis(from, to, Axis::Up); }

/// The same end by way of a turn in the given sense.
float InSense(float angle, bool clockwise) {
  // A shortest angle of -90 becomes 270 when clockwise is asked for, and 90 becomes -270 when it
  // is not; an angle that already has the right sign, or is zero, stays as it is.
  if (clockwise) return angle < 0 ? angle + 360 : angle;
  return angle > 0 ? angle - 360 : angle;
}

}  // namespace

void LocomotionSimpleAgent::TurnToDirection(Vector3 forward) {
  // The check runs on the first step alone, because it overwrites the start and goal rotations on
  // which the later frames of the turn rely. After that step the forward argument is no longer
  // read.
  const bool is_done_at_once = IsFirstStep_ && CheckFitAcceptableAngle(forward, FitAcceptableAngleOnStart_);
  if (IsFirstStep_ && !is_done_at_once) {
    SetUpRotate();
    Agent_->SetStopped(true);
  }
  if (!is_done_at_once && UpdateRotate()) return;
  UseStrafe_ = true;
  PathCurrDir_ = Body().Forward();  // or the walk would first swing her back to the way she faced before
  ChangeNavigationState(NavigationState::AgentMove);
}

/// Sets the wanted rotation; true when there is no turn left to make.
bool LocomotionSimpleAgent::CheckFitAcceptableAngle(Vector3 forward, float fit_acceptable_angle) {
  if (engine::IsZero(engine::Flat(forward))) {
    GoalLocalRot_ = Body().LocalRotation();  // or the fit would turn her as the last order did
    return true;
  }
  GoalLocalRot_ = engine::LookRotation(engine::Flat(forward));
  // Stored before the test below, since SetUpRotate measures the turn from it when the answer is
  // false.
  AdjustInitialLocalRot_ = Body().LocalRotation();
  if (std::abs(YawBetween(AdjustInitialLocalRot_, GoalLocalRot_)) > fit_acceptable_angle) return false;
  Body().SetLocalRotation(GoalLocalRot_);
  IsTurnEnd_ = true;
  return true;
}

void LocomotionSimpleAgent::SetUpRotate() {
  ElapsedAdjustRotationTime_ = 0;
  const float shortest = YawBetween(AdjustInitialLocalRot_, GoalLocalRot_);
  // With a turn reference the angle follows the chosen sense and may exceed half a turn. DriveTurn
  // uses its size to tell when half the turn is done.
  RotateAngle_ = HasTurnReference() ? InSense(shortest, FaceGoalTurnClockwise_) : shortest;
  TotalAdjustRotationTime_ = RotationSetting_.Duration(IsFaceGoalDirection_ ? RotateAngle_ : shortest);
  // DriveTurn only feeds the animator a turn value, so the rotation itself has to come from root
  // motion.
  if (Animator_->ApplyRootMotion()) return;
  Warn("applyRootMotionが false になってしまうので、 true に設定する");
  Animator_->SetApplyRootMotion(true);
}

/// True while she is still turning.
bool LocomotionSimpleAgent::UpdateRotate() {
  SlowDownToIdle(Motion::Movement, 0, true);
  if (const float speed_sqr = engine::SqrLength(Velocity_); speed_sqr > WalkingSpeedSqr) {
    // What is left of the walk carries her on only while it leads to the goal.
    const Vector3 to_goal = Request_->GoalPosition - Body().Position();
    // Velocity_ is kept in the body's own axes, so it is brought into world space before it is
    // compared with the way to the goal.
    const float drift = MathUtils::SignedAngleY(Body().TransformDirection(Velocity_), to_goal);
    // Speed is set against distance as if for one second's walk: at 0.4 m/s she is carried on only
    // while at least 0.4 m remain.
    TakeRootMotion(std::abs(drift) < 30 && speed_sqr <= engine::SqrLength(to_goal));
    return true;
  }
  TakeRootMotion(true);
  SetupGoalAdjustedPosition();
  ElapsedAdjustRotationTime_ += Time::Delta();
  // What is left is measured from the body and not from the time gone, so the turn ends by the
  // angle really reached.
  if (const float remaining = YawBetween(Body().LocalRotation(), GoalLocalRot_);
      std::abs(remaining) > TurnSnapAngle) {
    DriveTurn(remaining);
    return true;
  }
  ApplyRootMotionRotation_ = false;
  Body().SetLocalRotation(GoalLocalRot_);
  Trace("回転処理時間： {0}s (誤差 {1})", ElapsedAdjustRotationTime_, GoalError());
  IsTurnEnd_ = true;
  return false;
}

void LocomotionSimpleAgent::DriveTurn(float remaining) {
  const OnSpotRotateSettings& shape = OnSpotRotateSettings_;
  // Slowing down begins when half the turn is done and no more than DecelAngle is left. With a
  // DecelAngle of 30, a turn of 90 degrees still speeds up at 40 left and slows from 30.
  const bool accelerating =
      2 * std::abs(remaining) > std::abs(RotateAngle_) || std::abs(remaining) > shape.DecelAngle;
  const float gain = accelerating ? shape.AccelDirectionMultiplier : shape.DecelDirectionMultiplier;
  const float least_change = accelerating ? shape.AccelMinSmoothThreshold : shape.DecelMinSmoothThreshold;
  const float most_change = accelerating ? shape.AccelMaxSmoothThreshold : shape.DecelMaxSmoothThreshold;

  // A share of a full turn per second: 90 degrees left, a gain of 1 and a duration of 1 s give
  // 0.25.
  float target = remaining / 360 * gain / TotalAdjustRotationTime_;
  // Near the end the target would fade towards zero and the turn would stall. With the same gain
  // and duration, 1 degree left gives about 0.003, which is raised to 0.05 with its sign kept.
  if (std::abs(target) < LeastTurnValue) target = LeastTurnValue * engine::Sign(target);
  const float eased = MathUtils::LerpAngleMinMax(
      SmoothDeltaDirection_, target, engine::Progress(ElapsedAdjustRotationTime_, TotalAdjustRotationTime_),
      least_change * Time::Delta(), most_change * Time::Delta());
  SmoothDeltaDirection_ = engine::Clamp(eased, -AnimatorDirectionLimit, AnimatorDirectionLimit);
  WriteDirection(SmoothDeltaDirection_);
}

void LocomotionSimpleAgent::DetermineFaceGoalTurnDirection(bool use_agent_forward) {
  const Vector3 from = use_agent_forward ? Body().Forward() : Request_->GoalPosition - Body().Position();
  const float to_facing = MathUtils::SignedAngleY(from, *PathNextDir_);
  FaceGoalTurnClockwise_ = to_facing >= 0;
  if (!HasTurnReference()) return;

  // The reference object's side wins only when the two lie more than half a turn apart.
  const float to_reference = MathUtils::SignedAngleY(
      from, Request_->FaceGoalDirectionReferenceObject->Position() - Request_->GoalPosition);
  // Facing at 170 and the reference at -30 are 200 apart, so the sense becomes anticlockwise.
  if (std::abs(to_facing - to_reference) >= 180) FaceGoalTurnClockwise_ = to_reference >= 0;
}

void LocomotionSimpleAgent::GoalTurn() {
  if (!Agent_->IsEnabled()) return;
  if (IsFirstStep_) {
    PathNextDir_ = engine::Normalized(engine::Flat(FinalDirection(Body().Position())));
    if (CheckFitAcceptableAngle(*PathNextDir_, FitAcceptableAngleOnGoal_)) {
      IsAdjustedRotation_ = true;
      return SetupGoalAdjustedPosition();
    }
    // Has to come before SetUpRotate, which reads the chosen sense, and after PathNextDir_ is set,
    // which it dereferences.
    if (ObjReferencedRotate_) DetermineFaceGoalTurnDirection(true);
    SetUpRotate();
  }
  const bool is_turning = UpdateRotate();
  if (!is_turning) IsAdjustedRotation_ = true;
  if (!Request_->IsHighPrecisionMode) return;
  // While she turns, GoalFit only runs down the timeout or places her exactly; its gradual steps
  // wait for the GoalFit state.
  is_turning ? GoalFit() : ChangeNavigationState(NavigationState::GoalFit);
}

void LocomotionSimpleAgent::SetupGoalAdjustedPosition() {
  if (!Request_->IsHighPrecisionMode || Request_->FixPosOnGoalTurnMax <= 0) {
    GoalFitTimeout_.reset();
    IsAdjustedPosition_ = true;
  } else if (!GoalFitTimeout_) {
    // UpdateRotate comes here again and again during the turn. A timeout that already runs is left
    // alone, or it would never run out.
    GoalFitTimeout_ = HighPrecisionGoalFitTime_;
    IsAdjustedPosition_ = false;
  }
}

void LocomotionSimpleAgent::GoalFit() {
  if (!GoalFitTimeout_ || IsAdjustedPosition_) return;
  Object& body = Body();
  const Vector3 goal(Request_->GoalPosition.x, body.Position().y, Request_->GoalPosition.z);
  if (CurrentNavigationState_ == NavigationState::GoalFit) {
    Animator_->SetApplyRootMotion(false);
    SlowDownToIdle(Motion::MovementAndRotation, 0, true);
    if (Request_->FixPosOnGoalTurnMin > 0) {
      body.SetPosition(engine::MoveTowards(body.Position(), goal, Request_->FixPosOnGoalTurnMin));
    }
    if (HasGoalTurnTarget_) {
      body.SetRotation(
          engine::RotateTowards(body.Rotation(), GoalLocalRot_, OverrideHighPrecSettings_.FixRotOnGoalFit));
    }
  }

  const float angle = HasGoalTurnTarget_ ? std::abs(YawBetween(body.Rotation(), GoalLocalRot_)) : 0;
  // While either error is too large the timeout runs. Once it is spent, or both errors are small,
  // control falls through to the exact placement below.
  if (CalcRemainingSqrDistance() > GoalWarpDistanceSqr || angle > FitAngle) {
    *GoalFitTimeout_ -= Time::Delta();
    if (*GoalFitTimeout_ > 0) return;
    Warn("{0} ゴールワープ ({1}, {2}) → ({3}, {4}) (誤差 {5} / 角度 {6})", Time::FrameCount(),
         body.Position().x, body.Position().z, goal.x, goal.z, GoalError(), angle);
  }
  body.SetPosition(goal);
  if (HasGoalTurnTarget_) body.SetRotation(GoalLocalRot_);
  TakeRootMotion(false);
  IsAdjustedPosition_ = true;
}

}  // namespace game

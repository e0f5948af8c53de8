// The two ways in which LocomotionSimpleAgent walks. Both only work out what to tell the animator.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

using engine::Flat;
using engine::Length;

constexpr float CorneringSpeed = 0.5f;
constexpr float SharpCornerAngle = 75;

Vector3 Turned(Vector3 direction, float yaw) { return engine::AngleAxis(yaw, Axis::Up) * direction; }

}  // namespace

// At 60 frames a second this is about 0.11; a frame longer than 0.15 s gets 1, so a slow frame
// cannot overshoot.
float LocomotionSimpleAgent::SmoothingRate() { return std::min(1.0f, Time::Delta() / 0.15f); }

void LocomotionSimpleAgent::HandleAgentMove(bool move_start) {
  CurrentStrafeSpeed_ =
      std::max(CurrentStrafeSpeed_ - MoveSetting_->StrafeAcceleration * Time::Delta(), 0.0f);
  SmoothVelocity(CorrectedDesiredVelocity(), ApproachSlowDownLevel_ > 0 ? 0.1f : 0.05f);

  const Vector3 steering = Agent_->SteeringTarget();
  if (TurnAndMove_ && !IsTurnEnd_ && !engine::IsZero(steering)) {
    return ChangeNavigationState(move_start ? NavigationState::TurnToLookAt : NavigationState::TurnToTarget);
  }
  const float angle =
      GetAngleFromForward(IsFaceGoalDirection_ ? *PathNextDir_ : steering - Body().Position());
  const float step = BodyTurnStep(angle);
  WriteDirection(step / 360);
  // The body is turned by the same limited step that the animator gets, but the whole angle goes
  // along because RotateByCode tests it against its threshold.
  RotateByCode(Turned(Body().Forward(), step), angle);
  PushAndCheckMoveHistory(Velocity_);
}

Vector3 LocomotionSimpleAgent::CorrectedDesiredVelocity() const {
  Vector3 velocity = Agent_->DesiredVelocity();
  const Vector3 to_corner = Flat(*PathNextCorner_ - Body().Position());
  // Close to the corner the velocity is left as it is, since so short a way gives a direction that
  // swings with the slightest step.
  if (PathCorrectionRadiansDelta_ > 0 && Length(to_corner) > PathCorrectionMinDistance_) {
    const float limit = PathCorrectionRadiansDelta_ * engine::RadToDeg;
    velocity = Turned(velocity, engine::Clamp(MathUtils::SignedAngleY(velocity, to_corner), -limit, limit));
  }
  if (ApproachSlowDownLevel_ == 0) return velocity;

  if (Length(velocity) > Agent_->Speed()) velocity = engine::Normalized(velocity) * Agent_->Speed();
  if (Length(velocity) < TargetSlowDownSpeed_) velocity = engine::Normalized(velocity) * TargetSlowDownSpeed_;
  if (std::abs(velocity.z) < 0.05f && std::abs(velocity.x) > 0.05f && std::abs(velocity.x) < 0.2f)
    velocity.x *= 2;
  return velocity;
}

// The order matters: the speed needs the blended angle, the step along the path needs the speed,
// and the velocity for the animator is worked out from the step really taken.
void LocomotionSimpleAgent::HandleStrafeMove() {
  const float angle = GetAngleFromForward(BlendPathDirection());
  UpdateStrafeSpeed(angle);
  const Vector3 next = StepAlongCorners(CurrentStrafeSpeed_ * Time::Delta());
  Agent_->SetNextPosition(next);
  // A frame of almost no time would make this a division by zero; the last velocity then stays.
  if (Time::Delta() > 0.00001f) SmoothVelocity((next - Body().Position()) / Time::Delta(), 0.05f);

  StrafeTime_ += Time::Delta();
  // A negative EndStrafeTime_ sets no limit, and she is then not turned here until she has to face
  // the goal direction.
  if (IsFaceGoalDirection_ || (EndStrafeTime_ >= 0 && StrafeTime_ > EndStrafeTime_)) {
    const Vector3 forward = Body().Forward();
    Vector3 direction = Turned(forward, BodyTurnStep(angle));
    // The bound is a difference of 0.1 between unit vectors, about 5.7 degrees: a smaller turn is
    // taken whole, a larger one is eased.
    if (engine::SqrLength(forward - direction) >= 0.01f)
      direction = engine::Lerp(forward, direction, SmoothingRate());
    SmoothDeltaDirection_ =
        MathUtils::LerpAngleMinMax(SmoothDeltaDirection_, GetAngleFromForward(direction) / 360,
                                   SmoothingRate(), 0.01f, engine::Infinity);
    WriteDirection(SmoothDeltaDirection_);
    RotateByCode(direction, angle);
  }
  PushAndCheckMoveHistory(Velocity_);
}

/// Swings from the last segment's direction to this one's over the first third of this one.
Vector3 LocomotionSimpleAgent::BlendPathDirection() {
  // Equal corners would make the division below one by zero.
  if (RotationLerpTimer_ >= 1 || engine::Same(*PathNextCorner_, PathCurrCorner_)) {
    RotationLerpTimer_ = 1;
  } else {
    const float share_sqr = MathUtils::SqrMagnitudeXZ(Body().Position(), PathCurrCorner_) /
                            MathUtils::SqrMagnitudeXZ(*PathNextCorner_, PathCurrCorner_);
    // The share is squared, so 9 times it reaches 1 at a third of the segment; a sixth of the way
    // gives 0.25. The maximum keeps the blend from running back.
    RotationLerpTimer_ = std::max(RotationLerpTimer_, engine::Clamp01(9 * share_sqr));
  }
  return engine::Lerp(PathCurrDir_, PathNextDir_.value_or(PathCurrDir_), RotationLerpTimer_);
}

void LocomotionSimpleAgent::UpdateStrafeSpeed(float path_angle) {
  float& speed = CurrentStrafeSpeed_;
  if (ApproachSlowDownLevel_ > 0) {
    if (speed <= TargetSlowDownSpeed_) return;
    speed = std::max(speed * (1 - MoveSetting_->ApproachSlowDownRate * Time::Delta()), TargetSlowDownSpeed_);
    return;
  }
  const float acceleration = MoveSetting_->StrafeAcceleration;
  // The distance needed to brake to CorneringSpeed at a constant rate. From 1.5 m/s at 8 m/s² it
  // is (2.25 - 0.25) / 16 = 0.125 m.
  const float braking_distance = (speed * speed - CorneringSpeed * CorneringSpeed) / (2 * acceleration);
  if (speed > CorneringSpeed && std::abs(path_angle) > SharpCornerAngle &&
      Length(Flat(*PathNextCorner_ - Body().Position())) <= braking_distance) {
    speed = std::max(speed - acceleration * Time::Delta(), CorneringSpeed);
  } else if (speed < MoveSetting_->StrafeSpeed) {
    speed = std::min(speed + acceleration * Time::Delta(), MoveSetting_->StrafeSpeed);
  }
}

/// Where a step of `length` metres along the path ends.
Vector3 LocomotionSimpleAgent::StepAlongCorners(float length) {
  Vector3 from = Body().Position();
  Vector3 corner = *PathNextCorner_;
  // What is left of the step at a corner is spent on the next segment: of 0.05 m with 0.02 m to
  // the corner, 0.03 m go on. Beyond the last corner there is no segment to go on to.
  while (PathIndex_ + 1 < NavMeshPath_.size() && Length(Flat(corner - from)) < length) {
    length -= Length(Flat(corner - from));
    HeadTurnDirection_ = TurnDirection::Undecided;
    from = std::exchange(corner, NavMeshPath_[++PathIndex_]);
  }
  return MathUtils::MoveTowards(from, corner, length, length);
}

// The velocity is turned into the body's axes first, so that x is sideways and z is forward, and
// each then eases by itself.
void LocomotionSimpleAgent::SmoothVelocity(Vector3 world_velocity, float largest_step) {
  const Vector3 wanted = Body().InverseTransformDirection(world_velocity);
  Velocity_.x = MathUtils::LerpMinMax(Velocity_.x, wanted.x, SmoothingRate(), 0.01f, largest_step);
  Velocity_.z = MathUtils::LerpMinMax(Velocity_.z, wanted.z, SmoothingRate(), 0.01f, largest_step);
  WriteVelocity();
}

// Only what the animator gets is clamped; Velocity_ keeps its full value for the move history and
// the speed tests.
void LocomotionSimpleAgent::WriteVelocity() {
  Animator_->SetFloat(LocomotionNames::StrafeSpeed,
                      engine::Clamp(Velocity_.x, -AnimatorStrafeSpeedLimit, AnimatorStrafeSpeedLimit));
  Animator_->SetFloat(LocomotionNames::Speed,
                      engine::Clamp(Velocity_.z, -AnimatorSpeedLimit, AnimatorSpeedLimit));
}

// Takes a signed share of a full turn, so 90 degrees clockwise is 0.25 before the clamp.
void LocomotionSimpleAgent::WriteDirection(float turns) {
  Animator_->SetFloat(LocomotionNames::Direction,
                      engine::Clamp(turns, -AnimatorDirectionLimit, AnimatorDirectionLimit));
}

/// This frame's turn towards a direction that lies `angle` degrees clockwise of the body's forward.
float LocomotionSimpleAgent::BodyTurnStep(float angle) {
  // FaceGoalRotateSpeed is already per frame, while the agent's speed is per second and needs the
  // frame time.
  const float limit = std::abs(IsFaceGoalDirection_ ? MoveSetting_->FaceGoalRotateSpeed
                                                    : Agent_->AngularSpeed() * Time::Delta());
  if (IsFaceGoalDirection_ && HasTurnReference()) return ReferencedTurnStep(angle, limit);
  if (std::abs(angle) <= limit) return angle;

  // She turns about by the side to which her head already looks, and keeps that side up to the next corner.
  if (HeadTurnDirection_ == TurnDirection::Undecided && std::abs(angle) > HeadDirectionTurnAngleThreshold_) {
    if (const float head = HeadAngle(); std::abs(head) > BodyToHeadAngleThreshold_) {
      HeadTurnDirection_ = head > 0 ? TurnDirection::Clockwise : TurnDirection::Anticlockwise;
    }
  }
  const bool is_decided = HeadTurnDirection_ != TurnDirection::Undecided;
  // The enum's number serves as the sign of the step, so Clockwise has to be 1 and Anticlockwise
  // -1.
  return limit * (is_decided ? static_cast<float>(HeadTurnDirection_) : engine::Sign(angle));
}

/// Keeps to the chosen sense, which changes only when the turn has gone a little too far.
float LocomotionSimpleAgent::ReferencedTurnStep(float angle, float limit) {
  const float previous = std::exchange(PrevTurnAngleDelta_, angle);
  // With a threshold of 20, going from 5 to -3 past the target reverses the sense, while going
  // from 178 to -177, straight behind her, does not.
  if (previous * angle < 0 && std::abs(previous) < TurnAngleDeltaThreshold)
    FaceGoalTurnClockwise_ = !FaceGoalTurnClockwise_;
  // A clockwise turn with an angle of -90 takes full steps the long way round; with 10 left and a
  // limit of 30 it takes just the 10.
  if (FaceGoalTurnClockwise_) return angle >= 0 && angle < limit ? angle : limit;
  return angle < 0 && angle > -limit ? angle : -limit;
}

// A missing rig or bone gives 0, so the head decides nothing and BodyTurnStep follows the sign of
// the angle.
float LocomotionSimpleAgent::HeadAngle() const {
  if (!CharacterIK_ || !CharacterIK_->RigIK()) return 0;
  const auto& bones = CharacterIK_->RigIK()->References();
  if (bones.Spine.empty() || !bones.Spine.front().Transform || !bones.Head) return 0;
  return MathUtils::SignedAngleY(bones.Spine.front().Transform->Forward(), bones.Head->Forward());
}

/// The turn value of one frame's step is too small for the animation to turn her much.
void LocomotionSimpleAgent::RotateByCode(Vector3 direction, float wanted_angle) {
  if (!RotateByCode_ || Length(Velocity_) < RotateByCodeSpeedThreshold_) return;
  if (IsFaceGoalDirection_ && std::abs(wanted_angle) < RotateByCodeAngleThreshold_) return;
  Body().SetRotation(engine::LookRotation(FacingAlong(direction)));
}

}  // namespace game

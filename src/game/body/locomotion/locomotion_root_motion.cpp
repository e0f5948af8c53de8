// How LocomotionSimpleAgent moves the body by the animation, keeps it on the floor and brings it to rest.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/util/math_utils.h"
#include "game/frame/util/transform_extension.h"

namespace game {
namespace {

constexpr float SampleReach = 3;
constexpr float SampleTolerance = 0.1f;
constexpr float GrounderFadeSpeed = 10;
/// Metres a second at which she makes up a gap to the mesh: enough for any ramp, and a step takes a few
/// frames.
constexpr float CatchUpSpeed = 0.9f;

float CatchUpStep() { return CatchUpSpeed * Time::Delta(); }

}  // namespace

void LocomotionSimpleAgent::OnAnimatorMove() {
  if (!Agent_ || !Agent_->IsEnabled() || !Request_ || Time::Delta() == 0) return;
  Object& body = Body();
  if (!Animator_->ApplyRootMotion()) {
    if (ApplyRootMotionPosition_ && !Request_->NotMoveOnDisapplyRootMotion) FollowAgent();
    return;
  }
  const bool has_own_object = &Owner() != &body;
  if (ApplyRootMotionRotation_) {
    body.SetRotation(Animator_->RootRotation());
    if (has_own_object) Owner().SetLocalRotation({});
  }
  if (!ApplyRootMotionPosition_) return;

  const NavigationState phase = CurrentNavigationState_;
  Vector3 position = Animator_->RootPosition();
  if (phase == NavigationState::AgentMove) position = StopAtGoal(position);
  if (phase == NavigationState::GoalTurn || phase == NavigationState::GoalFit)
    position = DrawToGoal(position);
  Agent_->SetNextPosition(position);
  // Root motion is level, so a ramp's rise has to come from the mesh.
  if (phase == NavigationState::AgentMove) {
    position.y = engine::MoveTowards(position.y, Agent_->NextPosition().y, CatchUpStep());
  }
  body.SetPosition(position);
  if (has_own_object) Owner().SetLocalPosition({});
}

void LocomotionSimpleAgent::FollowAgent() {
  // Root motion may have left her beside the mesh or below a step, and the fit must not jerk her onto it.
  const bool is_fitting = CurrentNavigationState_ == NavigationState::GoalFit;
  const Vector3 next = Agent_->NextPosition();
  Body().SetPosition(is_fitting ? engine::MoveTowards(Body().Position(), next, CatchUpStep()) : next);
}

/// Ends a step on the goal when it comes very near, and a precise walk's step abreast of it.
Vector3 LocomotionSimpleAgent::StopAtGoal(Vector3 position) const {
  const Vector3 goal(Request_->GoalPosition.x, position.y, Request_->GoalPosition.z);
  if (engine::SqrLength(goal - position) <= GoalWarpDistanceSqr) return goal;

  const Vector3 from(Body().Position().x, position.y, Body().Position().z);
  Vector3 abreast;
  if (!Request_->IsHighPrecisionMode || engine::SqrLength(position - from) <= CalcRemainingSqrDistance() ||
      !MathUtils::NearestPointOnLine(from, position, goal, abreast, false)) {
    return position;
  }
  Trace("{0} 行き過ぎ処理： ({1}, {2}) → ({3}, {4})", Time::FrameCount(), position.x, position.z, abreast.x,
        abreast.z);
  return abreast;
}

/// Corrects the position under cover of the final turn: the faster she turns, the more.
Vector3 LocomotionSimpleAgent::DrawToGoal(Vector3 position) const {
  if (!IsAdjusted()) {
    position.y = engine::MoveTowards(position.y, Agent_->NextPosition().y, MaxBaseOffsetStepValue_);
  }
  if (!Request_->IsHighPrecisionMode || Request_->FixPosOnGoalTurnMax <= 0) return position;
  if (IsMoveLimitReached_ && CalcRemainingSqrDistance() >= NearGoalSqr) return position;
  const float step = engine::Clamp(SmoothDeltaDirection_ * SmoothDeltaDirection_,
                                   Request_->FixPosOnGoalTurnMin, Request_->FixPosOnGoalTurnMax);
  return MathUtils::MoveTowards(position, Request_->GoalPosition, step, 0);
}

/// Takes a step that lies right at the goal. True once the stop can put her on the floor unnoticed.
bool LocomotionSimpleAgent::SettleOnFloor() {
  constexpr float unnoticed = CatchUpSpeed / Time::FramesPerSecond;
  const float height = Body().Position().y;
  if (!RecalcBaseOffset() || std::abs(TargetBaseY_ - height) <= unnoticed) return true;
  TakeRootMotion(false);
  TransformExtension::SetPositionY(Body(), engine::MoveTowards(height, TargetBaseY_, CatchUpStep()));
  return false;
}

/// Measures the floor under her; false when that could not be done.
bool LocomotionSimpleAgent::RecalcBaseOffset() {
  const Vector3 position = PrevBaseOffsetPos_ = Body().Position();
  const auto sample = engine::Global<engine::Navigation>().SamplePosition(position, SampleReach, AreaMask_);
  if (!sample) {
    Warn("NavMeshサンプル座標計算ができなかった");
    return false;
  }
  if (std::abs(sample->x - position.x) > SampleTolerance ||
      std::abs(sample->z - position.z) > SampleTolerance) {
    Warn("Agent座標 = ({0}, {1}) / NavMeshサンプル座標 = ({2}, {3}) が合わない：BaseOffset計算をスキップする",
         position.x, position.z, sample->x, sample->z);
    return false;
  }
  CalcBaseOffset(*sample);
  return true;
}

void LocomotionSimpleAgent::CalcBaseOffset(Vector3 position_on_nav_mesh) {
  const auto floor = engine::Physics::Raycast(position_on_nav_mesh + Axis::Up, Axis::Down, 2, LayerMask_,
                                              engine::QueryTriggerInteraction::Ignore);
  if (!floor) Warn("BaseOffset計算できなかった");
  TargetBaseOffset_ = floor ? 1 - floor->Distance : Agent_->BaseOffset();
  TargetBaseY_ = floor ? floor->Point.y : Body().Position().y;
}

/// Moves the animator's values towards 0 by the share `slow_down_rate`, or with 0 by the setting's own.
bool LocomotionSimpleAgent::SlowDownToIdle(Motion motion, float slow_down_rate, bool smooth_rate_by_time) {
  const bool with_rotation = motion == Motion::MovementAndRotation;
  if (!Animator_ || !Animator_->IsActiveAndEnabled()) {
    Velocity_ = {};
    CurrentStrafeSpeed_ = 0;
    if (with_rotation) SmoothDeltaDirection_ = 0;
    return IsIdle_ |= with_rotation;
  }

  float rate = slow_down_rate > 0 ? slow_down_rate
               : MoveSetting_     ? 1 - MoveSetting_->GoalSlowDownRate
                                  : SmoothingRate();
  if (smooth_rate_by_time) rate *= engine::Clamp01(NavigationStateTime_);
  const auto slowed = [rate](float value) {
    return MathUtils::LerpMinMax(value, 0, rate, 0.01f, engine::Infinity);
  };

  CurrentStrafeSpeed_ = slowed(CurrentStrafeSpeed_);
  Velocity_.x = slowed(Animator_->GetFloat(LocomotionNames::StrafeSpeed));
  Velocity_.z = slowed(Animator_->GetFloat(LocomotionNames::Speed));
  WriteVelocity();
  if (!with_rotation) return IsIdle_;

  SmoothDeltaDirection_ = slowed(Animator_->GetFloat(LocomotionNames::Direction));
  WriteDirection(SmoothDeltaDirection_);
  if (CurrentStrafeSpeed_ == 0 && Velocity_ == Vector3{} && SmoothDeltaDirection_ == 0) {
    Animator_->SetBool(LocomotionNames::IsLocomotion, false);
    IsIdle_ = true;
  }
  return IsIdle_;
}

engine::Sequence LocomotionSimpleAgent::CoSlowdown() {
  while (!IsIdle_) {
    co_await engine::NextFrame{};
    if (Time::Delta() == 0) continue;
    const bool has_left_walk =
        Animator_ && Animator_->GetCurrentStateInfo(0).ShortNameHash != LocomotionNames::LocomotionState;
    SlowDownToIdle(Motion::MovementAndRotation, has_left_walk ? 1 : 0, false);
  }
  if (FootPoseChecker_) FootPoseChecker_->Reset();
}

void LocomotionSimpleAgent::FadeGrounder(bool enabled) {
  CoroutineGrounderRigIK_.Stop();
  if (IsActiveAndEnabled()) CoroutineGrounderRigIK_ = Run(CoGrounderRigIK(enabled));
}

engine::Sequence LocomotionSimpleAgent::CoGrounderRigIK(bool enabled) {
  const Ref<engine::Grounder> grounder = CharacterIK_ ? CharacterIK_->GrounderRigIK() : nullptr;
  if (grounder && enabled && !grounder->IsEnabled()) {
    grounder->SetWeight(0);
    grounder->SetEnabled(true);
  }
  const float target = enabled ? 1 : 0;
  while (grounder) {
    grounder->SetWeight(engine::MoveTowards(grounder->Weight(), target, GrounderFadeSpeed * Time::Delta()));
    if (engine::Approximately(grounder->Weight(), target)) {
      grounder->SetWeight(target);
      grounder->SetEnabled(enabled);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game

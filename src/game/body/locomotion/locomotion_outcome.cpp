// How LocomotionSimpleAgent decides that a navigation has ended, and in what way.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/debug_reports.h"

namespace game {
namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f}, Green{0, 1, 0}, Red{1, 0, 0};

// Seconds in a navigation state before a low speed counts as being stuck, which leaves her time to
// start walking.
constexpr float StuckGraceTime = 0.5f;
// Compared with a squared length, so it stands for a mean speed of 0.01.
constexpr float StuckSpeedSqr = 0.0001f;

}  // namespace

// Decides the state in a fixed order: no request, hand-over to the short move, walking with its
// limits, then the stop at the goal. The first that applies wins.
void LocomotionSimpleAgent::UpdateAgentState() {
  // With no time passing, the slowdown and the foot check stand still, but the state is decided
  // all the same.
  const bool is_running = Time::Delta() > 0;
  if (!Agent_->IsEnabled() || !Request_) {
    CurrentAgentState_ = AgentState::Inactive;
    if (!IsIdle_) TakeRootMotion(false);
    if (!IsIdle_ && is_running) SlowDownToIdle(Motion::MovementAndRotation, 0, true);
    if (FootPoseChecker_) ReportFootPose(false);
    return;
  }
  if (FootPoseChecker_) {
    if (is_running) FootPoseChecker_->Update();
    ReportFootPose(true);
  }

  if (ShouldHandOver()) return HandOver();
  if (!IsGoalReached_ && !InGoalRadius()) {
    // The exchange yields the former state, so the limits are first checked on the call after the
    // one that entered Move.
    if (std::exchange(CurrentAgentState_, AgentState::Move) == AgentState::Move) CheckMoveLimits();
  } else if (IsAdjusted() && SettleOnFloor()) {
    CurrentAgentState_ = AgentState::GoalStop;
    Animator_->SetApplyRootMotion(false);
    StopNavigation(false);
    // Called last, when the navigation is already closed, so that a new order given in the
    // callback isn't undone here.
    Request_->OnGoalStop();
  }
}

void LocomotionSimpleAgent::ReportFootPose(bool is_navigating) const {
  const auto debug = DebugReports::Find();
  if (!debug) return;
  // At most one foot is green, the one in the current pose when it is good to transit; the other
  // is red, and both are grey outside a navigation.
  for (const FootPose pose : {FootPose::LeftFootUp, FootPose::RightFootUp}) {
    const bool is_good =
        is_navigating && FootPoseChecker_->IsGoodToTransit() && FootPoseChecker_->GetFootPose() == pose;
    debug->SetFootPoseColor(pose == FootPose::LeftFootUp, !is_navigating ? Grey : is_good ? Green : Red);
  }
}

bool LocomotionSimpleAgent::ShouldHandOver() {
  if (!AllowShortLocomotion_ || !ShortLocoAgent_) return false;
  const float distance = GoalError();
  // Too near for the short move. Clearing the flag makes later calls return false as well, even if
  // she drifts away again.
  if (distance <= ShortLocoAgent_->MinDistance()) {
    AllowShortLocomotion_ = false;
    return false;
  }
  // Adding to the index, not subtracting from the size, keeps an empty path from wrapping round.
  // With 4 corners, index 3 is the last leg.
  const bool is_on_last_leg = PathIndex_ + 1 == NavMeshPath_.size();
  return distance <= ShortLocoAgent_->MaxDistance() && is_on_last_leg &&
         (!FootPoseChecker_ || FootPoseChecker_->IsGoodToTransit());
}

void LocomotionSimpleAgent::HandOver() {
  const FootPose foot_pose = FootPoseChecker_ ? FootPoseChecker_->GetFootPose() : FootPose::None;
  const Vector3 position = Body().Position();
  Animator_->SetApplyRootMotion(false);
  StopNavigation(false);
  Body().SetPosition(position);  // she may be halfway up a step, which the short move finishes
  Animator_->SetBool(LocomotionNames::IsLocomotion, false);
  TakeRootMotion(false);
  CurrentAgentState_ = AgentState::ShortLocomotion;

  const Vector3 goal = Request_->GoalPosition;
  const bool has_facing = Request_->TurnTarget || Request_->TurnForward;
  PathNextDir_ = FacingAlong(has_facing ? FinalDirection(goal) : goal - position);
  GoalLocalRot_ = engine::LookRotation(*PathNextDir_);
  // The goal callback goes along with the order, as the short move is what brings her to the goal.
  ShortLocoAgent_->StartMove({goal, GoalLocalRot_, Request_->OnGoalStop, foot_pose});

  CoroutineSlowdown_.Stop();
  CoroutineSlowdown_ = Run(CoSlowdown());
}

void LocomotionSimpleAgent::CheckMoveLimits() {
  const float remaining = Agent_->RemainingDistance();
  // While a path is still being computed, a remaining distance of zero doesn't mean that the agent
  // has halted.
  const bool has_halted = !Agent_->IsPathPending() && remaining < engine::Epsilon;
  const bool has_timed_out = MoveTimeout_ > 0 && NavigationStateTime_ > MoveTimeout_;
  if (!has_halted && !has_timed_out) return;

  IsMoveLimitReached_ = true;
  const int32_t frame = Time::FrameCount();
  const Vector3 position = Body().Position();
  // Without a goal radius, or in high precision mode, the place where she stopped is accepted as
  // the goal and the goal phase follows. Otherwise the order ends as having no route.
  if (Request_->GoalRadius <= 0 || Request_->IsHighPrecisionMode) {
    IsGoalReached_ = true;
    Trace(has_halted ? "{0} {1} NavMeshAgentが止まった {2} 座標 {3} （誤差 {4}）"
                     : "{0} {1} タイムアウトのため止まった {2} 座標 {3} （誤差 {4}）",
          frame, TotalNavigationTime_, remaining, position, GoalError());
    return;
  }
  if (has_halted) {
    Trace("{0} ルートが見つからなかった {1} {2} {3} (NavMeshAgentが止まった) 座標 {4}", frame,
          Request_->GoalPosition, GoalError(), remaining, position);
  } else {
    Trace("{0} ルートが見つからなかった {1} (タイムアウト) 座標 {2}", frame, Request_->GoalPosition,
          position);
  }
  StopWithNoRoute();
}

void LocomotionSimpleAgent::PushAndCheckMoveHistory(Vector3 velocity) {
  const auto mean = History_.Push(velocity);
  const bool is_precise = Request_->IsHighPrecisionMode;
  // In high precision the limit shrinks with the goal radius: a radius of 0.005 gives 0.000025 *
  // 2.25 = 0.00005625, a speed of 0.0075. The clamp keeps it from reaching zero for a tiny radius.
  const float threshold =
      is_precise ? engine::Clamp(SqrGoalRadius_ * 2.25f, 0.000001f, StuckSpeedSqr) : StuckSpeedSqr;
  // The velocity is pushed even during the grace time, so the history fills up meanwhile. No mean
  // yet counts as not stuck, and must be tested before the mean is read.
  if (!mean || NavigationStateTime_ <= StuckGraceTime || engine::SqrLength(*mean) >= threshold) return;

  IsMoveLimitReached_ = true;
  // Stricter than CheckMoveLimits: a precise order counts as arrived only near the goal, since she
  // may be blocked far from it.
  if (Request_->GoalRadius <= 0 || (is_precise && CalcRemainingSqrDistance() < NearGoalSqr)) {
    IsGoalReached_ = true;
    Trace("{0} {1} 限界まで移動した (距離 = {2} / 履歴数 {3}) 座標 {4} （誤差 {5}）", Time::FrameCount(),
          TotalNavigationTime_, GoalError(), History_.SampleCount(), Body().Position(), GoalError());
    return;
  }
  Trace("{0} ルートが見つからなかった {1} (限界まで) 座標 {2} | Velo {3}", Time::FrameCount(),
        Request_->GoalPosition, Body().Position(), engine::Length(*mean));
  StopWithNoRoute();
}

void LocomotionSimpleAgent::StopWithNoRoute() {
  CurrentAgentState_ = AgentState::NoRouteStop;
  StopNavigation(false);
}

}  // namespace game

// How LocomotionSimpleAgent follows its path from corner to corner and approaches the goal.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/body/locomotion/locomotion_simple_agent.h"

namespace game {
namespace {

using engine::Flat;
using engine::Length;

// A plain function, so that std::ranges::equal can take it as its predicate.
bool SameCorner(const Vector3& a, const Vector3& b) { return engine::Same(a, b); }

/// `pattern` is given the x, y and z of each corner.
std::string ShowCorners(std::span<const Vector3> corners, std::string_view pattern) {
  std::string text;
  for (const Vector3& corner : corners) {
    if (!text.empty()) text += "→";
    text += engine::Format(pattern, corner.x, corner.y, corner.z);
  }
  return text;
}

/// The speed to slow down to at the first two levels: two thirds of the present one, but never a crawl.
float SlowDownTarget(int32_t level, float distance, float speed, float min_speed) {
  const float reduced = speed * 0.66f;
  // Near the goal or still fast, she gets a lower floor and may brake harder. At level 1, distance
  // 1, speed 1.2 and minimum 0.3, reduced is 0.792, she isn't hurried, and the floor of 3 * 0.3
  // makes the target 0.9.
  const bool is_hurried = distance < (level == 2 ? 0.3f : 0.6f) || reduced > 1;
  const float floor_factor = level == 2 ? (is_hurried ? 1.5f : 2) : (is_hurried ? 2 : 3);
  const float target = std::max(reduced, min_speed * floor_factor);
  // A speed just above the minimum is kept: 0.4 with a minimum of 0.3 stays 0.4, though the floor
  // would ask for more. SlowDownOnApproach only lowers the speed, so a target above it changes
  // nothing.
  return speed < target && speed < min_speed * 1.5f && speed > min_speed ? speed : target;
}

}  // namespace

void LocomotionSimpleAgent::PathPending() {
  if (Agent_->IsPathPending()) return;
  DetermineMoveFacing();
  TotalNavigationTime_ = 0;
  Request_->OnNavigationStart();
  IsTurnEnd_ = false;
  // A copy, against which ValidateNavMeshPath later compares the agent's own corners to notice a
  // new path.
  NavMeshPath_.assign(Agent_->Corners().begin(), Agent_->Corners().end());
  PathIndex_ = 0;
  if (Log::IsHeard())
    Trace("Path {0} UseStrafe = {1}", ShowCorners(NavMeshPath_, "({0}, {1}, {2})"), UseStrafe_);

  const float to_walk = PathDistance() - Request_->GoalRadius;
  // Slowing down takes up at most half of the way: with 3 metres to walk and a set radius of 2 it
  // begins 1.5 metres before the goal radius. Below 0.1 there is no slowing down.
  SlowDownRadius_ = to_walk < 0.1f ? 0 : std::min(MoveSetting_->ApproachSlowDownRadius, to_walk / 2);
  ChangeNavigationState(NavigationState::AgentMove);
}

void LocomotionSimpleAgent::DetermineMoveFacing() {
  if (FacingOnMove_ != MoveFacingMode::Automatic) {
    UseStrafe_ = FacingOnMove_ == MoveFacingMode::DontFaceMovingDirection;
    return;
  }
  // She keeps facing what is before her when the goal is behind her, or when either is near.
  const Vector3 to_look = Flat(Request_->LookAtPos - Body().Position());
  const Vector3 to_goal = Flat(Request_->GoalPosition - Body().Position());
  const auto is_behind = [this](Vector3 way) {
    return engine::Angle(Flat(Body().Forward()), way) >= LookAtForwardAngle_;
  };
  // If what she looks at is itself behind her she doesn't strafe, however near it is. With a
  // forward angle of 90, a look target at 20 degrees and a goal at 150 make her strafe.
  UseStrafe_ = !is_behind(to_look) &&
               (is_behind(to_goal) || std::min(Length(to_look), Length(to_goal)) <= PartnerProximityRadius_);
}

// Sums the flat lengths from the body through the corners from PathIndex_ on to the ordered goal,
// so height differences don't count. The goal is added apart, as the last corner may lie
// elsewhere; an empty path gives the straight distance.
float LocomotionSimpleAgent::PathDistance() const {
  float distance = 0;
  Vector3 from = Body().Position();
  for (size_t i = PathIndex_; i < NavMeshPath_.size(); ++i) {
    distance += Length(Flat(NavMeshPath_[i] - from));
    from = NavMeshPath_[i];
  }
  return distance + Length(Flat(Request_->GoalPosition - from));
}

void LocomotionSimpleAgent::AgentMove() {
  if (IsFirstStep_) {
    Animator_->SetApplyRootMotion(true);
    TakeRootMotion(true);
    Agent_->SetStopped(false);
  }
  if (!Agent_->IsEnabled()) return;
  if (!IsGoalReached_ && InGoalRadius()) {
    IsGoalReached_ = true;
    Trace("{0} {1} ゴールに到着した。座標 {2} （誤差 {3}） 現在速度 {4} Agent速度 {5}", Time::FrameCount(),
          TotalNavigationTime_, Body().Position(), GoalError(), Length(Velocity_), Agent_->Speed());
  }
  if (IsGoalReached_) return EnterGoalPhase();

  // Placed after the goal check, so an order that starts at its goal doesn't fade the grounder in
  // here.
  if (IsFirstStep_) FadeGrounder(true);
  TrackCorner();
  // Measured after TrackCorner, which may advance PathIndex_ or replace the path.
  const float distance = PathDistance();
  if (distance <= Request_->GoalRadius + SlowDownRadius_) SlowDownOnApproach(distance);
  if (HasGoalTurnTarget_ && !IsFaceGoalDirection_ && distance <= MoveSetting_->FaceGoalDirectionDist) {
    FaceGoalDirection(Request_->GoalPosition);
    const char* const sense = FaceGoalTurnClockwise_ ? "Clockwise" : "Anti-Clockwise";
    Trace("{0} FaceGoal {1} {2}", Time::FrameCount(), PathNextDir_.value_or(Vector3{}),
          Request_->FaceGoalDirectionReferenceObject ? sense : "N/A");
  }
  if (CurrentNavigationState_ != NavigationState::AgentMove)
    return;  // a callback has ended or replaced the order
  UseStrafe_ ? HandleStrafeMove() : HandleAgentMove(IsFirstStep_);
}

void LocomotionSimpleAgent::TrackCorner() {
  const Vector3 steering = Agent_->SteeringTarget();
  // The rest runs only when the agent steers for another corner, so the turn state below is reset
  // once per corner and not in each frame.
  if (PathNextCorner_ && SameCorner(*PathNextCorner_, steering)) return;
  if (Log::IsHeard()) {
    Trace("{0} Steer {1} >> {2}", Time::FrameCount(),
          PathNextCorner_ ? engine::Format("{0}", *PathNextCorner_) : "", steering);
  }
  PathCurrCorner_ = PathNextCorner_.value_or(Body().Position());
  PathCurrDir_ = PathNextDir_.value_or(Body().Forward());
  PathNextCorner_ = steering;
  HeadTurnDirection_ = TurnDirection::Undecided;
  RotationLerpTimer_ = 0;
  // Must precede the search, which would otherwise look for the new corner in an outdated path.
  ValidateNavMeshPath();

  // Starts at PathIndex_, so it can't fall back to a corner already passed. Without a match, the
  // index and direction stay as they are.
  for (size_t i = PathIndex_; i < NavMeshPath_.size(); ++i) {
    if (!SameCorner(NavMeshPath_[i], steering)) continue;
    PathIndex_ = i;
    // PathNextDir_ already holds the ordered facing, which the direction of the leg must not
    // overwrite.
    if (IsFaceGoalDirection_) return;
    // Corner 2 takes the direction from corner 1 to 2. Corner 0 has no leg before it and takes the
    // one from 0 to 1; a path of one corner gives a zero direction.
    const size_t end = std::max<size_t>(i, 1);
    PathNextDir_ = end < NavMeshPath_.size()
                       ? engine::Normalized(Flat(NavMeshPath_[end] - NavMeshPath_[end - 1]))
                       : Vector3{};
    return;
  }
}

void LocomotionSimpleAgent::ValidateNavMeshPath() {
  const std::span<const Vector3> corners = Agent_->Corners();
  if (std::ranges::equal(corners, NavMeshPath_, SameCorner)) return;
  if (Log::IsHeard()) {
    constexpr std::string_view Corner = "({0},{1},{2})";
    Trace("PathChange {0} {1}", ShowCorners(NavMeshPath_, Corner), ShowCorners(corners, Corner));
  }
  NavMeshPath_.assign(corners.begin(), corners.end());
  PathIndex_ = 0;
  // The facing was chosen on the old path. AgentMove sets it again once the new distance is short
  // enough.
  IsFaceGoalDirection_ = false;
}

void LocomotionSimpleAgent::SlowDownOnApproach(float distance) {
  // The level is at least 1 after the first call, so the callback isn't repeated during the same
  // approach.
  if (ApproachSlowDownLevel_ == 0) Request_->OnApproachSlowDown();

  const float to_walk = distance - Request_->GoalRadius;
  // With a slowdown radius of 1.5, level 2 begins at 0.75 metres before the goal radius and level
  // 3 at 0.375; the caps of 0.8 and 0.4 apply to larger radii.
  const int32_t level = to_walk <= std::min(SlowDownRadius_ * 0.25f, 0.4f)  ? 3
                        : to_walk <= std::min(SlowDownRadius_ * 0.5f, 0.8f) ? 2
                                                                            : 1;
  // Levels only rise, so a distance that grows again doesn't undo the braking.
  if (level > ApproachSlowDownLevel_) {
    ApproachSlowDownLevel_ = level;
    // She may be walking slower than the agent's set speed; braking starts from the lower of the
    // two.
    Agent_->SetSpeed(std::min(Agent_->Speed(), Length(Velocity_)));
    const float min_speed = MoveSetting_->ApproachSlowDownMinSpeed;
    TargetSlowDownSpeed_ =
        level == 3 ? min_speed : SlowDownTarget(level, distance, Agent_->Speed(), min_speed);
  }
  if (Agent_->Speed() > TargetSlowDownSpeed_) {
    // The rate applies on each call and stops at the target: at a rate of 0.9, a speed of 1.2 goes
    // to 1.08, 0.972 and then 0.9 for a target of 0.9.
    Agent_->SetSpeed(std::max(TargetSlowDownSpeed_, Agent_->Speed() * MoveSetting_->ApproachSlowDownRate));
  }
}

/// From now on the body turns towards the ordered facing, as seen from `from`, instead of along the path.
void LocomotionSimpleAgent::FaceGoalDirection(Vector3 from) {
  IsFaceGoalDirection_ = true;
  PathNextDir_ = FacingAlong(FinalDirection(from));
  if (ObjReferencedRotate_) DetermineFaceGoalTurnDirection(true);
  Request_->OnFaceGoalDirection();
}

void LocomotionSimpleAgent::EnterGoalPhase() {
  if (HasGoalTurnTarget_) {
    // An order that starts at its goal never got to the distance check in AgentMove, so the facing
    // is set here, as seen from where she stands.
    if (IsFirstStep_) FaceGoalDirection(Body().Position());
    return ChangeNavigationState(NavigationState::GoalTurn);
  }
  // No facing was ordered, so the rotation counts as done and only the position is left to fit.
  IsAdjustedRotation_ = true;
  SetupGoalAdjustedPosition();
  ChangeNavigationState(NavigationState::GoalFit);
}

}  // namespace game

/*
 * Has the animator play one short step to a goal and corrects the body when the step is over.
 * StartMove only stores the request; OnUpdate waits for an animator state from which the step can
 * begin, writes the parameters once and then follows the step until it has been left. Nothing here
 * moves the body before CompleteMove, which also reports the end. StopMove ends a move without
 * that report.
 */
#include "game/body/locomotion/short_locomotion_agent.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

constexpr float SnapDistanceSqr = 0.000225f;  // 1.5 cm
constexpr float SnapAngle = 0.5f;

}  // namespace

void ShortLocomotionAgent::Describe(engine::Fields<ShortLocomotionAgent>& fields) {
  fields.Add("_MinDistance", &ShortLocomotionAgent::MinDistance_);
  fields.Add("_MaxDistance", &ShortLocomotionAgent::MaxDistance_);
  fields.Add("_MoveAngleDistance", &ShortLocomotionAgent::MoveAngleDistance_);
  fields.Add("LayerMask", &ShortLocomotionAgent::LayerMask_).Note("the floor");
}

void ShortLocomotionAgent::StartMove(MoveRequest request) {
  Request_ = std::move(request);
  CurrentState_ = MoveState::Started;
  IsAnimParamsSet_ = false;
}

void ShortLocomotionAgent::StopMove(bool stop_immediately) {
  CurrentState_ = MoveState::Stopped;
  // A trigger that is still waiting would start the step after the stop.
  if (stop_immediately && Animator_) Animator_->ResetTrigger(LocomotionNames::ShortLoco);
}

void ShortLocomotionAgent::OnCreate() {
  Agent_ = Owner().GetComponentInParent<engine::NavMeshAgent>();
  Animator_ = Owner().GetComponent<engine::Animator>();
}

void ShortLocomotionAgent::OnUpdate() {
  if (CurrentState_ == MoveState::Stopped) return;
  if (!Agent_ || !Animator_) {
    Log::Error("{0}: a short move needs an Animator, and a NavMeshAgent above it", Name());
    return StopMove(false);
  }

  const engine::AnimatorStateInfo state = Animator_->GetCurrentStateInfo(0);
  const bool is_stepping = state.TagHash == LocomotionNames::ShortLocoTag;
  if (CurrentState_ == MoveState::Moving) {
    // A blend out of the step still belongs to the move, so its end is awaited before the body is
    // corrected.
    if (!is_stepping && !Animator_->IsInTransition(0)) CompleteMove();
    return;
  }
  const bool can_begin = is_stepping || state.TagHash == LocomotionNames::IdleTag ||
                         state.FullPathHash == LocomotionNames::LocomotionStatePath;
  if (!IsAnimParamsSet_ && can_begin) SetAnimatorParameters();
  if (is_stepping) CurrentState_ = MoveState::Moving;
}

void ShortLocomotionAgent::SetAnimatorParameters() {
  Vector3& goal = Request_.GoalPosition;
  // The ray starts 1 m above the goal and is 2 m long, so it finds a floor up to 1 m higher or
  // lower. Without a hit the requested height stays.
  if (const auto floor = engine::Physics::Raycast(goal + Axis::Up, Axis::Down, 2, LayerMask_,
                                                  engine::QueryTriggerInteraction::Ignore)) {
    goal.y = floor->Point.y;
  }
  // Only the yaw is kept, and it is written back to the request so that CompleteMove compares with
  // the same upright rotation that the animator got.
  const Vector3 target_angles(0, MathUtils::NormalizeAngle(engine::ToEuler(Request_.GoalRotation).y), 0);
  Request_.GoalRotation = engine::Euler(target_angles);

  const Object& body = Agent_->Owner();
  const Vector3 way = goal - body.Position();
  const float face_angle = MathUtils::AngleAroundAxis(body.Rotation(), Request_.GoalRotation, Axis::Up);
  // Very near the goal the way there has no reliable direction, so the facing angle stands in for
  // it.
  const float move_angle =
      engine::Length(way) <= MoveAngleDistance_ ? face_angle : MathUtils::SignedAngleY(body.Forward(), way);

  Animator_->SetTrigger(LocomotionNames::ShortLoco);
  Animator_->SetFloat(LocomotionNames::ShortLocoMoveAngle, move_angle);
  Animator_->SetFloat(LocomotionNames::ShortLocoFaceAngle, face_angle);
  for (int axis = 0; axis < 3; ++axis) {
    Animator_->SetFloat(LocomotionNames::ShortLocoTargetPos[axis], goal[axis]);
    Animator_->SetFloat(LocomotionNames::ShortLocoTargetRot[axis], target_angles[axis]);
  }
  Animator_->SetInteger(ParamShortLocoFootPoseName, static_cast<int32_t>(Request_.FootPose));
  IsAnimParamsSet_ = true;
}

void ShortLocomotionAgent::CompleteMove() {
  Object& body = Agent_->Owner();
  // Height does not count in this test, but the snap sets it too. A step that ended farther off is
  // left where it ended.
  if (MathUtils::SqrMagnitudeXZ(body.Position(), Request_.GoalPosition) <= SnapDistanceSqr) {
    body.SetPosition(Request_.GoalPosition);
  }
  if (std::abs(MathUtils::AngleAroundAxis(body.Rotation(), Request_.GoalRotation, Axis::Up)) <= SnapAngle) {
    body.SetRotation(Request_.GoalRotation);
  }
  // Stopped first, so that a move which the callback starts is not lost.
  CurrentState_ = MoveState::Stopped;
  // The callback is taken out of the request first, so that a StartMove within it can overwrite
  // Request_ while it still runs.
  std::exchange(Request_.OnGoalStop, nullptr)();
}

}  // namespace game

// How PartnerActionGeneric turns its command into an order for one of the two locomotion agents.

#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/body/rig/animator_utils.h"
#include "game/frame/util/math_utils.h"
#include "game/partner/actions/partner_action_generic.h"

namespace game {
namespace {

using TurnType = PartnerCommandGeneric::ActionTurnType;

// The object wins when both are given. The result may be null, and callers must handle that.
Ref<Object> ObjectOrCharacter(Ref<Object> object, ReferenceResolver::Type character) {
  return object ? object : ReferenceResolver::GetTransform(character);
}

}  // namespace

// A turn on its own counts, because the agents carry it out as a move to where she already stands.
bool PartnerActionGeneric::MovesOrTurns() const {
  return Command_->MoveTarget || Command_->ExtraMoveTarget != ReferenceResolver::Type::None ||
         Command_->TurnType != TurnType::None;
}

void PartnerActionGeneric::StartMove() {
  // Arrived is skipped here, and with it the warp to the target and the reset of the face.
  if (!MovesOrTurns()) return Steps_.ChangeState(ActionState::Action);
  const Ref<Object> target = ObjectOrCharacter(Command_->MoveTarget, Command_->ExtraMoveTarget);
  const Vector3 goal = target ? target->Position() : Owner().Position();

  if (ConsidersShortMove()) {
    // The step stays at Start, so UpdateStart comes back here in the next frame, its delay already
    // over.
    if (!Partner_->IsIdleMotion(false)) return;  // a short step starts from idle: try again in the next frame
    if (IsInShortRange(goal)) return StartShortMove(goal, FacingAt(goal));
  }
  StartNavigation(goal, FacingAt(goal));
}

// An animator without the Common_ShortLoco parameter is not an error: a warning is logged and she
// walks by ordinary navigation instead.
bool PartnerActionGeneric::ConsidersShortMove() const {
  const auto agent = Partner_->ShortLocoAgent();
  if (!Command_->AllowShortLocomotion || !agent || !agent->IsEnabled()) return false;
  if (AnimatorUtils::HasParameter(*Partner_->GetAnimator(), "Common_ShortLoco")) return true;
  LoggerExtension::LogWarning(Partner_->GetLogger(),
                              "アニメータパラメータが存在しないので、短距離移動をしない。");
  return false;
}

bool PartnerActionGeneric::IsInShortRange(Vector3 goal) const {
  const auto agent = Partner_->ShortLocoAgent();
  const Vector3 position = Owner().Position();
  const float distance = std::sqrt(MathUtils::SqrMagnitudeXZ(position, goal));
  // Height is ignored: a goal 3 away in x and 4 in z is at distance 5, whatever its y. The lower
  // bound is excluded and the upper included, so with bounds of 0.5 and 2 a distance of 0.5 is
  // navigated and one of 2 is a short step.
  const bool is_in_range = distance > agent->MinDistance() && distance <= agent->MaxDistance();
  Trace("{0} DistToGoal = {1} -- useShortLocomotion = {2} Pos ({3}, {4}) Rot {5}", Time::FrameCount(),
        distance, is_in_range, position.x, position.z, Owner().EulerAngles().y);
  return is_in_range;
}

PartnerActionGeneric::Facing PartnerActionGeneric::FacingAt(Vector3 goal) const {
  const Ref<Object> target = ObjectOrCharacter(Command_->TurnTarget, Command_->ExtraTurnTarget);
  switch (Command_->TurnType) {
    case TurnType::None: break;
    case TurnType::Target: return {.Target = target};
    // Copies the way the target itself points, where Target makes her face towards it.
    case TurnType::LocatorFit: return target ? Facing{.Forward = target->Forward()} : Facing{};
    case TurnType::BetweenPlayerAndObject: {
      const Ref<Object> player = ReferenceResolver::GetTransform(ReferenceResolver::Type::Player);
      // The object must be TurnTarget itself; a character from ExtraTurnTarget does not serve
      // here. If it or the player is missing, no facing is asked for.
      if (!player || !Command_->TurnTarget) break;
      const Vector3 to_player = engine::Flat(player->Position() - goal);
      const Vector3 to_object = engine::Flat(Command_->TurnTarget->Position() - goal);
      // The sign picks the side of the player on which the object lies, and the angle is fixed,
      // not half the gap. An object at 90 degrees from the player gives 45, one at -120 gives -45,
      // and one at 30 still gives 45.
      const float side = engine::Sign(engine::SignedAngle(to_player, to_object, Axis::Up));
      return {.Forward = engine::AngleAxis(side * BetweenPlayerAndObjectAngle, Axis::Up) * to_player};
    }
  }
  return {};
}

void PartnerActionGeneric::StartShortMove(Vector3 goal, const Facing& facing) {
  // An explicit Forward comes first, then the direction to the target, then the direction of
  // travel. The last two are measured from where she stands now, not from the goal.
  const Vector3 faced = facing.Target ? facing.Target->Position() : goal;
  const Vector3 forward = facing.Forward.value_or(faced - Owner().Position());
  // With no horizontal direction to face, as when the target is right above her, she keeps her
  // present rotation.
  const Quaternion rotation =
      engine::IsZero(engine::Flat(forward)) ? Owner().Rotation() : engine::LookRotation(forward);
  Partner_->ShortLocoAgent()->StartMove({.GoalPosition = goal, .GoalRotation = rotation});
  // A navigation still running would go on steering her against the short move.
  if (const auto agent = Partner_->LocoAgent(); agent && agent->IsNavigating()) agent->StopNavigation(false);
  Steps_.ChangeState(ActionState::ShortMove);
}

void PartnerActionGeneric::StartNavigation(Vector3 goal, const Facing& facing) {
  const PartnerCommandGeneric& command = *Command_;
  const auto agent = Partner_->LocoAgent();
  if (!agent) {
    // IsSucceededAction_ is still false, so OnUpdate reports a failure in this same frame.
    IsEndedAction_ = true;
    return Log::Error("{0} has no LocomotionSimpleAgent to carry out [{1}] with", OwnerName(), command.Name);
  }
  const Ref<Object> look_target = LookTarget();
  const auto& paces = Partner_->MoveSettingMatrix();

  auto request = std::make_shared<LocomotionSimpleAgent::NavigationRequest>();
  request->GoalPosition = goal;
  request->TurnTarget = facing.Target;
  request->TurnForward = facing.Forward;
  // The point is worked out once, at the start, so it does not follow a target that moves later.
  // Without a look target she looks to the goal.
  request->LookAtPos = look_target ? look_target->Position() + command.LookAtOffset : goal;
  request->GoalRadius = command.GoalRadius;
  request->IsHighPrecisionMode = command.IsHighPrecisionMode;
  request->FixPosOnGoalTurnMin = command.FixPosOnGoalTurnMin;
  request->FixPosOnGoalTurnMax = command.FixPosOnGoalTurnMax;
  request->NotMoveOnDisapplyRootMotion = command.NotMoveOnDisapplyRootMotion;
  request->AllowShortLocomotion = command.AllowShortLocomotion;
  request->Name = command.Name;
  // Without a matrix the request keeps its default MoveSetting.
  if (paces)
    request->MoveSetting = paces->GetMoveSetting(Partner_->MoveCondition(), command.MoveTargetCondition);
  if (command.TurnType == TurnType::BetweenPlayerAndObject) {
    request->FaceGoalDirectionReferenceObject = command.TurnTarget;
    // The callback moves her gaze to the player on the approach, to suit a final pose turned
    // partly to the player and partly to the object.
    request->OnApproachSlowDown = {this, &PartnerActionGeneric::LookAtPlayer};
  }
  agent->StartNavigation(std::move(request));
  Steps_.ChangeState(ActionState::Move);
}

}  // namespace game

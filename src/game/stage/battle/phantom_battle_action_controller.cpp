/*
 * Turns requests to move or turn into poses for the owning object, which is the partner or the
 * phantom. A request stores a Tween holding the owner's pose at that moment, and OnUpdate advances
 * it while the animator is in, or entering, a state with the moveable tag. The last step sets the
 * exact goal and clears the tween. Moving and turning keep separate tweens, so one can be replaced
 * or stopped without the other, but both end a running sync first.
 */
#include "game/stage/battle/phantom_battle_action_controller.h"

#include "game/frame/util/easing.h"
#include "game/frame/util/math_utils.h"
#include "game/partner/partner.h"
#include "game/stage/battle/phantom.h"

namespace game {
namespace {

using Controller = PhantomBattle_ActionController;

// OwnerType_ views one of these or stays empty. It appears in the logs, and SetOwnerAIEnabled
// compares it to leave the AIs alone when the owner is the phantom.
constexpr std::string_view PartnerOwner = "Partner";
constexpr std::string_view PhantomOwner = "Phantom";

/// The share `t` of the turn, which goes the long way round when the short one runs against `direction`.
Quaternion TurnBetween(Quaternion from, Quaternion to, float t, Controller::Direction direction) {
  const float yaw = MathUtils::AngleAroundAxis(from, to, Axis::Up);
  // A yaw of zero counts as short in either direction, so the code below always has a signed yaw
  // to work with.
  const bool is_short = direction == Controller::Direction::Auto ||
                        (direction == Controller::Direction::Clockwise ? yaw >= 0 : yaw <= 0);
  if (is_short) return engine::Slerp(from, to, t);
  // Both ways round the same axis arrive: the one that is wanted has the other sense about the vertical.
  const auto [angle, axis] = engine::ToAngleAxis(to * engine::Inverse(from));
  // The axis may come out pointing up or down, so its sense is compared with the yaw. For a yaw of
  // 90 with AntiClockwise wanted, 90 about the up axis becomes 90 - 360 = -270, while 270 about
  // the down axis already runs the wanted way and is kept.
  const float long_angle = (axis.y > 0) == (yaw > 0) ? angle - 360 : angle;
  return engine::AngleAxis(long_angle * t, axis) * from;
}

}  // namespace

void Controller::Describe(engine::Fields<Controller>& fields) {
  fields.Add("_IsDebug", &Controller::IsDebug_).Note("logs every request");
}

float Controller::Ease(float start, float end, float time, EaseType ease_type) {
  switch (ease_type) {
    case EaseType::Linear: return Easing::Linear(start, end, time);
    case EaseType::EaseInQuad: return Easing::EaseInQuad(start, end, time);
    case EaseType::EaseOutQuad: return Easing::EaseOutQuad(start, end, time);
    case EaseType::EaseInOutQuad: return Easing::EaseInOutQuad(start, end, time);
    case EaseType::EaseInCubic: return Easing::EaseInCubic(start, end, time);
    case EaseType::EaseOutCubic: return Easing::EaseOutCubic(start, end, time);
    case EaseType::EaseInOutCubic: return Easing::EaseInOutCubic(start, end, time);
  }
  // An unknown type yields the end value, so a tween using it stands at its goal from the first
  // step but still runs until it is due.
  Log::Warning("未対応EaseType: {0}", ease_type);
  return end;
}

float Controller::Tween::Advance() {
  // Call this once per update and before IsDue, which reads the time counted here. With a duration
  // of 1 and steps of 0.4 the tween is due on the third call, at 1.2.
  Time += Time::Delta();
  return Ease(0, 1, engine::Progress(Time, Duration), Easing);
}

void Controller::OnCreate() {
  if (const auto* const partner = Owner().GetComponent<Partner>()) {
    OwnerType_ = PartnerOwner;
    OwnerAnimator_ = partner->GetAnimator();
  } else if (const auto* const phantom = Owner().GetComponent<Phantom>()) {
    OwnerType_ = PhantomOwner;
    OwnerAnimator_ = phantom->GetAnimator();
  } else {
    Log::Error("未対応のSceneObject {0}", Name());
  }
}

void Controller::OnDisable() {
  // Only the sync is ended, because it holds the owner's physics paused; a move or a turn keeps
  // its tween.
  if (IsSyncing()) StopSync();
  SetOwnerAIEnabled(true);
}

void Controller::SetOwnerAIEnabled(bool enabled) const {
  if (OwnerType_ != PartnerOwner || !Partner::IsExists()) return;
  Partner::Instance()->SetAIEnabled(enabled);
  Partner::Instance()->SetLookAtAIEnabled(enabled);
}

bool Controller::Accepts(const Ref<Object>& goal, std::string_view verb) const {
  // An owner of an unsupported kind is refused without a warning, since OnCreate has already
  // logged the error.
  if (OwnerType_.empty()) return false;
  if (!goal) Log::Warning("[{0}] there is nothing to {1}", OwnerType_, verb);
  return static_cast<bool>(goal);
}

void Controller::RequestMove(Ref<Object> locator, float duration, EaseType ease_type) {
  if (!Accepts(locator, "move to")) return;
  Trace("{0} [{1}] RequestMove({2}, {3})", locator->Name(), duration);
  if (IsSyncing()) StopSync();
  if (IsMoving()) StopMove();
  // The origin is fixed here while the locator is read again in each update, so a moving goal is
  // followed. Time is left out of the list and starts at 0.
  Move_ = {true, locator, duration, ease_type, Owner().WorldPose()};
}

void Controller::RequestTurn(Ref<Object> locator, float duration, TurnLocatorType turn_type,
                             EaseType ease_type, Direction direction) {
  if (!Accepts(locator, "turn to")) return;
  Trace("{0} [{1}] RequestTurn({2}, {3})", locator->Name(), duration);
  if (IsSyncing()) StopSync();
  if (IsTurning()) StopTurn();
  Turn_ = {true, locator, duration, ease_type, Owner().WorldPose()};
  TurnType_ = turn_type;
  TurnDirection_ = direction;
}

void Controller::StopMove() {
  Trace("{0} [{1}] StopMove()");
  if (!IsMoving()) Log::Warning("[{0}] 移動していない", OwnerType_);
  Move_ = {};
}

void Controller::StopTurn() {
  Trace("{0} [{1}] StopTurn()");
  if (!IsTurning()) Log::Warning("[{0}] 回転していない", OwnerType_);
  Turn_ = {};
}

void Controller::StopAll() {
  if (IsMoving()) StopMove();
  if (IsTurning()) StopTurn();
  if (IsSyncing()) StopSync();
}

bool Controller::IsMoveable() const {
  if (!OwnerAnimator_) return false;
  // Looking at the next state too lets movement begin during the blend into a moveable state, and
  // the current state keeps it going during the blend out.
  return OwnerAnimator_->GetCurrentStateInfo(AnimatorLayerIndex).TagHash == MoveableAnimatorStateTagHash ||
         OwnerAnimator_->GetNextStateInfo(AnimatorLayerIndex).TagHash == MoveableAnimatorStateTagHash;
}

void Controller::OnUpdate() {
  // This has to come before the updates, which dereference the locator.
  if (!Move_.Locator) Move_ = {};
  if (!Turn_.Locator) Turn_ = {};
  // The move goes first, so a turn towards a target measures its direction from this frame's
  // position.
  if (IsMoving() && IsMoveable()) UpdateMove();
  if (IsTurning() && IsMoveable()) UpdateTurn();
}

void Controller::UpdateMove() {
  const Vector3 goal = Move_.Locator->Position();
  // The step is taken from the origin and not from the current position: from x = 2 to x = 10, an
  // eased share of 0.25 gives x = 4.
  Owner().SetPosition(engine::Lerp(Move_.Origin.Position, goal, Move_.Advance()));
  if (!Move_.IsDue()) return;
  Trace("{0} [{1}] 移動完了 ({2})", Move_.Time);
  Owner().SetPosition(goal);
  Move_ = {};
}

void Controller::UpdateTurn() {
  Quaternion from = Turn_.Origin.Rotation, goal = Turn_.Locator->Rotation();
  if (TurnType_ == TurnLocatorType::Target) {
    const Vector3 way = Turn_.Locator->Position() - Owner().Position();
    if (engine::IsZero(way)) {
      // Standing on the target leaves no direction to face, so the current rotation is held while
      // the time still counts.
      from = goal = Owner().Rotation();
    } else {
      goal = engine::LookRotation(way);
    }
  }
  Owner().SetRotation(TurnBetween(from, goal, Turn_.Advance(), TurnDirection_));
  if (!Turn_.IsDue()) return;
  Trace("{0} [{1}] 回転完了 ({2})", Turn_.Time);
  Owner().SetRotation(goal);
  Turn_ = {};
}

}  // namespace game

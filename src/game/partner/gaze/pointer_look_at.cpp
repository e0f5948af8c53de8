/*
 * Moves a look object along the player's beam, so that the partner's gaze can be led from the
 * beam's start to its end. OnUpdate drives a state machine: it waits until the beam comes into her
 * view, holds the object at the start, moves it to the end, lingers there and then switches this
 * component's object off. The delays share one timer, which ChangeState restarts. When the pointer
 * no longer gives an end, the last known one stands in.
 */
#include "game/partner/gaze/pointer_look_at.h"

#include "game/body/ik/ik_manager.h"
#include "game/frame/util/math_utils.h"
#include "game/partner/partner.h"

namespace game {
namespace {

// Each edge of the cone is tested as a segment of this length, so a crossing farther out is not
// found.
constexpr float VisionEdgeLength = 50;
/// The look object keeps this far, in metres, from the partner's head.
constexpr float HeadClearance = 0.2f;
constexpr float ArrivalDistance = 0.01f;

Vector2 OnGround(Vector3 point) { return {point.x, point.z}; }

/// Whether an end of the beam lies in the viewer's cone, or the beam crosses one of its edges.
bool IsBeamSeen(const Object& viewer, float visual_angle, Vector3 start, Vector3 end) {
  const Vector3 origin = viewer.Position(), forward = viewer.Forward();
  // Both ends may lie outside the cone while the beam passes in front of her, say from far left to
  // far right; the crossing test catches that. It works on the ground plane, so height plays no
  // part in it.
  const auto crosses_edge = [&](float angle) {
    const Vector3 tip = origin + engine::AngleAxis(angle, Axis::Up) * (forward * VisionEdgeLength);
    return MathUtils::LineIntersect(OnGround(start), OnGround(end), OnGround(origin), OnGround(tip))
        .has_value();
  };
  return engine::Angle(forward, start - origin) <= visual_angle ||
         engine::Angle(forward, end - origin) <= visual_angle || crosses_edge(-visual_angle) ||
         crosses_edge(visual_angle);
}

bool IsAtHead(Partner& partner, Vector3 point) {
  const Ref<engine::BipedIK> rig = partner.IK() ? partner.IK()->RigIK() : nullptr;
  const Ref<Object> head = rig ? rig->References().Head : nullptr;
  // Without a rig or a head there is nothing to keep clear of, and the answer is false.
  return head && engine::Length(head->InverseTransformPoint(point)) <= HeadClearance;
}

}  // namespace

void PointerLookAt::Describe(engine::Fields<PointerLookAt>& fields) {
  fields.Add("_DelayAtPlayer", &PointerLookAt::DelayAtPlayer_);
  fields.Add("_MoveSpeed", &PointerLookAt::MoveSpeed_);
  fields.Add("_DelayAtPointerEnd", &PointerLookAt::DelayAtPointerEnd_);
  fields.Add("_Pointer", &PointerLookAt::Pointer_).Required();
  fields.Add("_LookAtObject", &PointerLookAt::LookAtObject_).Required();
}

void PointerLookAt::OnStart() {
  if (Partner::IsExists()) Partner_ = Partner::Instance();
}

void PointerLookAt::OnUpdate() {
  StateTimer_ += Time::Delta();
  if (!Partner_ || !Pointer_ || !LookAtObject_) return Inactivate();
  switch (CurrentState_) {
    case State::Inactive: return CheckPartnerVision();
    case State::AtPlayer: return UpdateAtPlayer();
    case State::Moving:
      if (UpdateLookAtPos(TrackPointerEnd(), Time::Delta())) ChangeState(State::AtPointerEnd);
      return;
    case State::AtPointerEnd:
      if (StateTimer_ >= DelayAtPointerEnd_) return EndSequence();
      UpdateLookAtPos(TrackPointerEnd(), Time::Delta());
      return;
  }
}

void PointerLookAt::Inactivate() {
  ChangeState(State::Inactive);
  // ChangeState returns early when the state is already Inactive, so the hiding cannot depend on a
  // change of state.
  if (LookAtObject_) LookAtObject_->Owner().SetActive(false);
}

void PointerLookAt::EndSequence() {
  Inactivate();
  Owner().SetActive(false);
}

void PointerLookAt::ChangeState(State state) {
  if (state == CurrentState_) return;
  if (Partner_) {
    Partner_->GetLogger().Write(engine::LogType::Info, "{0} PointerLookAt {1} >> {2}", Time::FrameCount(),
                                CurrentState_, state);
  }
  StateTimer_ = 0;
  CurrentState_ = state;
}

void PointerLookAt::CheckPartnerVision() {
  const std::optional<Vector3> start = Pointer_->GetPointerPos(0), end = Pointer_->GetPointerPos(1);
  if (!start || !end) return;
  // Stored before the move begins, so that TrackPointerEnd has a position to fall back on.
  LastPointerEndPos_ = *end;
  if (!IsBeamSeen(Partner_->Owner(), Partner_->GetLookAtAI()->VisualAngle(), *start, *end)) return;
  LookAtObject_->Owner().SetPosition(*start);
  LookAtObject_->Owner().SetActive(true);
  ChangeState(State::AtPlayer);
}

void PointerLookAt::UpdateAtPlayer() {
  if (StateTimer_ < DelayAtPlayer_) {
    if (const std::optional<Vector3> start = Pointer_->GetPointerPos(0))
      UpdateLookAtPos(*start, Time::Delta());
  } else if (Pointer_->GetPointerPos(1)) {
    // The time left over from the delay already goes into the move: with a delay of 0.5 and the
    // timer at 0.52, the object travels for 0.02 seconds, or 0.2 metres at speed 10.
    UpdateLookAtPos(TrackPointerEnd(), StateTimer_ - DelayAtPlayer_);
    ChangeState(State::Moving);
  } else {
    LoggerExtension::LogWarning(Partner_->GetLogger(), "ポインタが既に消えた");
    EndSequence();
  }
}

Vector3 PointerLookAt::TrackPointerEnd() {
  LastPointerEndPos_ = Pointer_->GetPointerPos(1).value_or(LastPointerEndPos_);
  return LastPointerEndPos_;
}

bool PointerLookAt::UpdateLookAtPos(Vector3 pos, float time) {
  Object& look_object = LookAtObject_->Owner();
  const Vector3 next = engine::MoveTowards(look_object.Position(), pos, MoveSpeed_ * time);
  // The check comes before the step is taken, so the object stays where it was, and the true
  // result ends the move as an arrival would.
  if (IsAtHead(*Partner_, next)) return true;
  look_object.SetPosition(next);
  return engine::Distance(next, pos) <= ArrivalDistance;
}

}  // namespace game

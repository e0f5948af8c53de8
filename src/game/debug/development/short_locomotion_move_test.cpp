/*
 * Runs one short move of the partner at a time through a small state machine that follows the
 * animator. OnStart fetches the partner and her animator, and without an animator OnUpdate does
 * nothing. The Move_ flag starts a move towards Target_, the animator's base layer tells when it
 * has begun and ended, and StopMove measures the remaining error. A reset takes precedence over
 * all of this and runs as a sequence across several frames.
 */
#include "game/debug/development/short_locomotion_move_test.h"

#include "engine/animation/animator_controller.h"
#include "game/body/locomotion/locomotion_names.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

namespace Names = LocomotionNames;

// The largest errors that StopMove corrects by itself. Anything above them stays visible, so that
// the animation can be judged.
constexpr float SnapDistance = 0.015f;
constexpr float SnapAngle = 0.5f;

}  // namespace

void ShortLocomotionMoveTest::Describe(engine::Fields<ShortLocomotionMoveTest>& fields) {
  fields.Add("AnimCtrl", &ShortLocomotionMoveTest::AnimCtrl_);
  fields.Add("InitLocator", &ShortLocomotionMoveTest::InitLocator_);
  fields.Add("FreeMoveLocator", &ShortLocomotionMoveTest::FreeMoveLocator_);
  fields.Add("FreeMoveInstruction", &ShortLocomotionMoveTest::FreeMoveInstruction_);
  fields.Add("Target", &ShortLocomotionMoveTest::Target_);
  fields.Add("Move", &ShortLocomotionMoveTest::Move_);
  fields.Add("Reset", &ShortLocomotionMoveTest::Reset_);
  fields.Handler("SetMove", &ShortLocomotionMoveTest::SetMove);
  fields.Handler("SetReset", &ShortLocomotionMoveTest::SetReset);
}

void ShortLocomotionMoveTest::OnStart() {
  Partner_ = Partner::Instance();
  if (Partner_) Anim_ = Partner_->GetAnimator();
  if (Anim_ && AnimCtrl_) Anim_->SetController(AnimCtrl_);
  if (FreeMoveLocator_) FreeMoveLocatorLineRenderer_ = FreeMoveLocator_->GetComponent<engine::LineRenderer>();
  EndFreeMove();
}

void ShortLocomotionMoveTest::OnUpdate() {
  // Anim_ is only ever obtained through Partner_, so past this check the other methods use both
  // without testing them again.
  if (!Anim_) return;
  if (Reset_) {
    Run(CoReset());
    return;
  }
  const engine::AnimatorStateInfo base = Anim_->GetCurrentStateInfo(0);
  switch (State_) {
    case MoveState::Stopped:
      // Move_ is read only in this state. Clearing it during a move does not break the move off.
      if (Move_ && Target_) StartMove();
      if (!Move_) EndFreeMove();
      break;
    case MoveState::Started:
      // The trigger need not take effect at once, and until then the animator may still be in
      // Idle. Without this intermediate state, that Idle would pass for the end of the move.
      if (base.TagHash == Names::ShortLocoTag) State_ = MoveState::Moving;
      break;
    case MoveState::Moving:
      // During a transition the current state is not yet settled, so the move counts as finished
      // only once Idle stands alone.
      if (!Anim_->IsInTransition(0) && base.IsName("Idle")) StopMove();
      break;
  }
}

void ShortLocomotionMoveTest::EndFreeMove() {
  IsFreeMoveMode_ = false;
  if (FreeMoveLocator_) FreeMoveLocator_->SetActive(false);
}

float ShortLocomotionMoveTest::DistanceToTarget() const {
  return std::sqrt(MathUtils::SqrMagnitudeXZ(Partner_->Owner().Position(), Target_->Position()));
}

// Needs Target_, which OnUpdate has checked. Both angles are measured from the way the body faces
// now: one to the place of the target, the other to the direction in which the target faces.
void ShortLocomotionMoveTest::StartMove() {
  const Object& body = Partner_->Owner();
  Anim_->SetApplyRootMotion(false);
  Anim_->SetTrigger(Names::ShortLoco);
  Anim_->SetFloat(Names::ShortLocoMoveAngle,
                  MathUtils::SignedAngleY(body.Forward(), Target_->Position() - body.Position()));
  Anim_->SetFloat(Names::ShortLocoFaceAngle, MathUtils::SignedAngleY(body.Forward(), Target_->Forward()));
  for (int axis = 0; axis < 3; ++axis) {
    Anim_->SetFloat(Names::ShortLocoTargetPos[axis], Target_->Position()[axis]);
    Anim_->SetFloat(Names::ShortLocoTargetRot[axis], Target_->EulerAngles()[axis]);
  }
  State_ = MoveState::Started;
  Log::Info("{0} StartMove: Distance {1}", Time::FrameCount(), DistanceToTarget());
}

void ShortLocomotionMoveTest::StopMove() {
  Move_ = false;
  Anim_->SetApplyRootMotion(false);
  State_ = MoveState::Stopped;
  if (!Target_) return;

  Object& body = Partner_->Owner();
  const float distance = DistanceToTarget();
  const float angle = MathUtils::AngleAroundAxis(body.Rotation(), Target_->Rotation(), Axis::Up);
  // Logged before the snapping below, so the figures show the error that the animation itself
  // left.
  Log::Info("{0} StopMove 距離誤差 = {1} 角度誤差 = {2}", Time::FrameCount(), distance, angle);
  // Position and rotation are judged apart: at a distance of 0.012 and an angle of 0.8, she is
  // moved onto the target but not turned. The distance ignores height, yet the snap also takes
  // over the target's height.
  if (distance <= SnapDistance) body.SetPosition(Target_->Position());
  if (std::abs(angle) <= SnapAngle) body.SetRotation(Target_->Rotation());
}

engine::Sequence ShortLocomotionMoveTest::CoReset() {
  State_ = MoveState::Stopped;
  // Both flags fall before the first wait, so a reset that has begun is not requested again by
  // OnUpdate, and no move follows it unasked.
  Move_ = Reset_ = false;
  Anim_->SetBool(Names::ShortLoco, false);
  Partner_->ForceIdle(false);
  // She is placed only once the idle state is reached, so the move's animation is no longer
  // playing when her pose is set.
  co_await engine::Until([this] { return Anim_->GetCurrentStateInfo(0).TagHash == Names::IdleTag; });
  if (InitLocator_)
    Partner_->Owner().SetPositionAndRotation(InitLocator_->Position(), InitLocator_->Rotation());
  co_await engine::NextFrame();
  Partner_->Reset();
}

}  // namespace game

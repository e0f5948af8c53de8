/*
 * Turns an object step by step while aiming at an end rotation worked out on entry. OnEnter fixes
 * the goal and the speed, OnUpdate adds one step per frame, and FinishTurn puts the object exactly
 * on the goal, so rounding and frame length do not affect the result.
 */
#include "game/scripting/actions/advanced_rotate.h"

namespace game {

void AdvancedRotate::Describe(engine::Fields<AdvancedRotate>& fields) {
  fields.Add("Target", &AdvancedRotate::Target_);
  fields.Add("RotateAxis", &AdvancedRotate::RotateAxis_);
  fields.Add("RotateAngle", &AdvancedRotate::RotateAngle_);
  fields.Add("RotateTime", &AdvancedRotate::RotateTime_);
  fields.Add("Space", &AdvancedRotate::Space_);
  fields.Add("FinishedEvent", &AdvancedRotate::FinishedEvent_);
}

void AdvancedRotate::OnEnter() {
  TargetObject_ = Target_.Value();
  if (!TargetObject_) return Finish();
  if (engine::IsZero(RotateAxis_.Value()))
    Log::Warning("{0},{1}：回転軸が設定されていません", OwnerName(), StateName());

  const Quaternion turn = engine::AngleAxis(RotateAngle_.Value(), RotateAxis_.Value());
  const Quaternion start = TargetObject_->LocalRotation();
  EndRotation_ = engine::Normalized(Space_ == Space::World ? turn * start : start * turn);
  // Besides turning at once, this keeps a time of zero out of the division below.
  if (RotateTime_.Value() <= 0) return FinishTurn();
  ElapsedTime_ = 0;
  // 90 degrees over 2 seconds gives 45 degrees a second, so a frame of 0.02 seconds turns the
  // object by 0.9.
  RotateStep_ = RotateAngle_.Value() / RotateTime_.Value();
}

void AdvancedRotate::OnUpdate() {
  ElapsedTime_ += Time::Delta();
  if (!TargetObject_) {
    Log::Warning("{0},{1}：対象のオブジェクトが破棄されたため正しくアクションが終了しませんでした",
                 OwnerName(), StateName());
    return Finish();
  }
  const Quaternion step = engine::AngleAxis(RotateStep_ * Time::Delta(), RotateAxis_.Value());
  if (Space_ == Space::World) {
    TargetObject_->SetRotation(engine::Normalized(step * TargetObject_->Rotation()));
  } else {
    TargetObject_->Rotate(step);
  }
  if (ElapsedTime_ >= RotateTime_.Value()) FinishTurn();
}

void AdvancedRotate::FinishTurn() {
  // Replaces the sum of the steps, which usually overshoots because the last frame runs past
  // RotateTime.
  TargetObject_->SetLocalRotation(EndRotation_);
  Finish();
  Send(FinishedEvent_);
}

}  // namespace game

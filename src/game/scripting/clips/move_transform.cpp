/*
 * This clip blends a target from its pose at the start to that of the locators. OnPlay fixes both
 * ends, OnFrame blends by the clip's progress, and OnPause jumps to the end.
 */
#include "game/scripting/clips/move_transform.h"

namespace game {

void MoveTransform::Describe(engine::Fields<MoveTransform>& fields) {
  fields.Add("_Target", &MoveTransform::Target);
  fields.Add("_ReferenceType", &MoveTransform::ReferenceType).Note("when there is no _Target");
  fields.Add("_MoveLocator", &MoveTransform::MoveLocator);
  fields.Add("_RotateLocator", &MoveTransform::RotateLocator);
}

void MoveTransformBehaviour::OnPlay() {
  // The character found is kept in Target, so a later OnPlay does not look it up again.
  if (!Target) Target = ReferenceResolver::GetTransform(ReferenceType);
  if (Target) {
    StartPosition_ = Target->Position();
    StartRotation_ = Target->Rotation();
  } else {
    Log::Warning("MoveTransform：対象のTransformが存在しません");
  }

  IsMove_ = static_cast<bool>(MoveLocator);
  IsRotate_ = static_cast<bool>(RotateLocator);
  if (!IsMove_ && !IsRotate_) Log::Warning("MoveTransform：移動ロケーターと回転ロケーターが存在しません");
  // End poses are copied here, so a locator that moves or vanishes later changes nothing.
  if (IsMove_) EndPosition_ = MoveLocator->Position();
  if (IsRotate_) EndRotation_ = RotateLocator->Rotation();
}

void MoveTransformBehaviour::OnFrame() {
  if (!Target) return;
  // From x = 2 to x = 6, a progress of 0.25 gives 3.
  if (IsMove_) Target->SetPosition(engine::Lerp(StartPosition_, EndPosition_, ClipProgress()));
  if (IsRotate_) Target->SetRotation(engine::Slerp(StartRotation_, EndRotation_, ClipProgress()));
}

void MoveTransformBehaviour::OnPause() {
  // Before the first play the end poses are not yet set, and writing them would misplace the
  // target.
  if (!HasStarted() || !Target) return;
  if (IsMove_) Target->SetPosition(EndPosition_);
  if (IsRotate_) Target->SetRotation(EndRotation_);
}

}  // namespace game

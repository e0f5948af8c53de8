/*
 * Finds targets and moves transforms for three components that share a base, which calls Tie in
 * the chosen step while TargetTransform_ is set. Two of them move their own object to the target,
 * whereas LockToTransform moves the target to its own object. Targets are looked up on start, on
 * enable or in SetTarget and then kept, so Tie reads the target's current pose but does not look
 * for another target.
 */
#include "game/stage/utilities/transform_ties.h"

#include "engine/render/camera.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/util/transform_extension.h"

namespace game {

void CopyTransform::Describe(engine::Fields<CopyTransform>& fields) {
  fields.Add("_CopyTiming", &CopyTransform::Timing_);
  fields.Add("_CopyFrom", &CopyTransform::CopyFrom_);
  fields.Add("_BoneName", &CopyTransform::BoneName_);
  fields.Add("_TargetTransform", &CopyTransform::TargetTransform_);
}

void CopyTransform::SetTarget(Ref<Object> target) {
  if (target) TargetTransform_ = target;
}

void CopyTransform::OnStart() {
  if (CopyFrom_ == CopyFrom::MainCamera) {
    const engine::Camera* const camera = engine::Camera::Main();
    // Leaves a target set earlier in place, unlike a missing bone, which clears it and so stops
    // Tie.
    if (!camera) return Log::Error("Camera.main が見つかりません");
    TargetTransform_ = &camera->Owner();
  } else if (CopyFrom_ == CopyFrom::SpecificPartnerBone) {
    const Ref<Object> partner = ReferenceResolver::GetTransform(ReferenceResolver::Type::Partner);
    TargetTransform_ = partner ? TransformExtension::FindChildRecursive(*partner, BoneName_) : nullptr;
    if (!TargetTransform_) Log::Error("Partnerは{0}を持っていません : Object:{1}", BoneName_, Name());
  }
}

void CopyTransform::Tie(Object& target) {
  Owner().SetPositionAndRotation(target.Position(), target.Rotation());
  // The scale is local while the pose is in world space, so under differently scaled parents the
  // two objects can differ in size.
  Owner().SetLocalScale(target.LocalScale());
}

void LockToTransform::Describe(engine::Fields<LockToTransform>& fields) {
  fields.Add("_MoveTiming", &LockToTransform::Timing_);
  fields.Add("_TargetType", &LockToTransform::TargetType_);
  fields.Add("_TargetTransform", &LockToTransform::TargetTransform_).Note("with no target type");
  fields.Add("_SqrMinimumDistance", &LockToTransform::SqrMinimumDistance_);
  fields.Add("_LockWithRotation", &LockToTransform::LockWithRotation_).Note("only in steps that move it too");
}

void LockToTransform::SetTarget(ReferenceResolver::Type type, Ref<Object> target) {
  TargetType_ = type;
  switch (type) {
    case ReferenceResolver::Type::None: TargetTransform_ = target; break;
    case ReferenceResolver::Type::Partner:
    case ReferenceResolver::Type::Player: TargetTransform_ = ReferenceResolver::GetTransform(type); break;
    default:
      Log::Warning("LockToTransform={0}, ターゲットタイプReferenceResolver.Type.{1}未対応", Name(), type);
  }
}

void LockToTransform::Tie(Object& target) {
  // The limit is compared with a squared distance: the default 1e-10 stands for 1e-5 units.
  if (engine::SqrLength(target.Position() - Owner().Position()) <= SqrMinimumDistance_) return;
  target.SetPosition(Owner().Position());
  if (LockWithRotation_) target.SetRotation(Owner().Rotation());
}

void FitTransform::Describe(engine::Fields<FitTransform>& fields) {
  fields.Add("_UpdateTiming", &FitTransform::Timing_);
  fields.Add("_ReferenceType", &FitTransform::ReferenceType_);
  fields.Add("_FitBoneName", &FitTransform::FitBoneName_);
  fields.Add("_FitRadius", &FitTransform::FitRadius_).Note("metres within which it has arrived");
  fields.Add("_FitTime", &FitTransform::FitTime_).Note("seconds");
}

void FitTransform::OnEnable() {
  FindBone();
  ElapsedTime_ = 0;
  IsFit_ = false;
  StartPosition_ = Owner().Position();
}

void FitTransform::FindBone() {
  if (ReferenceType_ == ReferenceResolver::Type::None) {
    return Log::Warning("FitTransform：ReferenceTypeが設定されていません。SceneObject={0}", Name());
  }
  if (const auto skeleton = ReferenceResolver::GetSkeletonRoot(ReferenceType_)) {
    TargetTransform_ = skeleton->FindBone(FitBoneName_);
  }
  if (!TargetTransform_) {
    Log::Warning("FitTransform：Fit対象が存在しません。SceneObject={0},FitBoneName={1}", Name(),
                 FitBoneName_);
  }
}

void FitTransform::Tie(Object& target) {
  const Vector3 goal = target.Position();
  // Arrival latches until the next OnEnable, so from then on the object follows the bone without
  // delay, however far it moves.
  if (!IsFit_) {
    ElapsedTime_ += Time::Delta();
    IsFit_ =
        ElapsedTime_ >= FitTime_ || engine::SqrLength(goal - Owner().Position()) < FitRadius_ * FitRadius_;
  }
  // With FitTime_ 0.5 and 0.1 s elapsed, the object is a fifth of the way from its start to where
  // the bone is now. A FitTime_ of 0 sets IsFit_ at once, so the division is not reached.
  Owner().SetPosition(IsFit_ ? goal : engine::Lerp(StartPosition_, goal, ElapsedTime_ / FitTime_));
}

}  // namespace game

/*
 * Steps a list of spring bones and shares out their forces. At the start the list is cut into
 * parent-to-child runs; each late update then walks every run with one cached pose, which begins
 * as the root's and is moved on by each bone. That is why the list must hold parents before their
 * children.
 */
#include "game/body/springs/spring_manager.h"

namespace game {
namespace {

/// The curve's value that far, 0..1, from its first key to its last.
float Along(const engine::Curve& curve, float fraction) {
  // The fraction is mapped to the curve's own time: with keys from 0 to 2, 0.25 reads it at 0.5.
  // An empty curve gives 0 and so removes the force.
  return curve.IsEmpty() ? 0
                         : curve.Evaluate(engine::Lerp(curve.Keys().front().Time, curve.EndTime(), fraction));
}

}  // namespace

void SpringManager::Describe(engine::Fields<SpringManager>& fields) {
  fields.Add("DynamicRatio", &SpringManager::DynamicRatio);
  fields.Add("StiffnessForce", &SpringManager::StiffnessForce_);
  fields.Add("StiffnessCurve", &SpringManager::StiffnessCurve_);
  fields.Add("DragForce", &SpringManager::DragForce_);
  fields.Add("DragCurve", &SpringManager::DragCurve_);
  fields.Add("SpringBones", &SpringManager::SpringBones_);
}

void SpringManager::OnStart() {
  if (ParallelSpringBone::IsAvailable) {
    Log::Info("{0}のSpringManagerはマルチスレッドで動作します", Name());
    ParallelSpringBone_.emplace().Initialize(SpringBones_);
  } else {
    Log::Info("{0}のSpringManagerはシングルスレッドで動作します", Name());
    BuildSegments();
  }
  UpdateParameters();
}

void SpringManager::BuildSegments() {
  const Object* previous = nullptr;
  for (const Ref<SpringBone>& bone : SpringBones_) {
    if (!bone) continue;
    Object* const parent = bone->Owner().Parent();
    // A new run starts wherever a bone's parent isn't the bone listed before it: A, its child B,
    // then C on another parent give [A, B] and [C]. The null test covers a first bone without a
    // parent, whose null would otherwise match.
    if (!previous || parent != previous) Segments_.push_back({parent});
    Segments_.back().Bones.push_back(bone);
    previous = &bone->Owner();
  }
}

void SpringManager::UpdateParameters() {
  for (size_t i = 0; i < SpringBones_.size(); ++i) {
    SpringBone* const bone = SpringBones_[i].Get();
    if (!bone || bone->IsUseEachBoneForceSettings) continue;
    // Five bones get 0, 0.25, 0.5, 0.75 and 1. The first is set apart because a single bone would
    // divide zero by zero. Empty slots still count towards the spacing.
    const float fraction = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(SpringBones_.size() - 1);
    bone->StiffnessForce = Along(StiffnessCurve_, fraction) * StiffnessForce_;
    bone->DragForce = Along(DragCurve_, fraction) * DragForce_;
  }
}

void SpringManager::Reset() {
  for (const Ref<SpringBone>& bone : SpringBones_) {
    if (bone) bone->Reset();
  }
}

void SpringManager::OnLateUpdate() {
  // At 0 the bones are not written at all, so they keep their animated pose, and their tips stay
  // where they were.
  if (DynamicRatio == 0) return;
  if (ParallelSpringBone_) return ParallelSpringBone_->UpdateSprings(DynamicRatio);
  for (const Segment& segment : Segments_) {
    SpringBone::TransformCache cache = segment.Root ? segment.Root->WorldPose() : engine::Pose();
    for (const Ref<SpringBone>& bone : segment.Bones) {
      if (bone) bone->UpdateSpring(cache, DynamicRatio);
    }
  }
}

void SpringManager::OnDestroy() {
  if (ParallelSpringBone_) ParallelSpringBone_->Release();
}

}  // namespace game

/*
 * Builds a constraint's source list once, at start, by turning each configured bone name into an
 * object. The names go to the character's skeleton if there is one, otherwise to ResolveAliasBone.
 */
#include "game/body/binding/parent_constraint_helper.h"

#include <algorithm>

#include "engine/animation/parent_constraint.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/vr/vr_manager.h"

namespace game {

void ParentConstraintHelper::Source::Describe(engine::Fields<Source>& fields) {
  fields.Add("BoneName", &Source::BoneName);
  fields.Add("Weight", &Source::Weight);
}

void ParentConstraintHelper::Describe(engine::Fields<ParentConstraintHelper>& fields) {
  fields.Add("_Target", &ParentConstraintHelper::Target_).Required();
  fields.Add("_ReferenceType", &ParentConstraintHelper::ReferenceType_);
  fields.Add("_Sources", &ParentConstraintHelper::Sources_);
}

Ref<Object> ParentConstraintHelper::ResolveAliasBone(std::string_view bone_name) {
  // Folds ASCII letters alone, so "(Camera)" matches but "Camera" without brackets does not.
  const auto upper = [](char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; };
  const bool is_camera = std::ranges::equal(bone_name, std::string_view("(CAMERA)"), {}, upper);
  return is_camera && VRManager::IsExists() ? VRManager::Instance()->CameraTransform() : nullptr;
}

void ParentConstraintHelper::OnStart() {
  const Ref<SkeletonRoot> skeleton = ReferenceResolver::GetSkeletonRoot(ReferenceType_);
  // With no skeleton, None alone goes on, to try the alias names. Other types stop here and leave
  // the constraint's sources untouched.
  if (!skeleton && ReferenceType_ != ReferenceResolver::Type::None) return;

  std::vector<engine::ConstraintSource> sources;
  for (const Source& source : Sources_) {
    if (const Ref<Object> bone =
            skeleton ? skeleton->FindBone(source.BoneName) : ResolveAliasBone(source.BoneName)) {
      sources.push_back({bone, source.Weight});
    } else {
      Log::Warning("[ParentConstraintHelper] Bone[{0}]が見つかりません", source.BoneName);
    }
  }
  // Names that were not found are missing from the list, so it can be shorter than Sources_ or
  // even empty.
  if (Target_) Target_->SetSources(std::move(sources));
}

}  // namespace game

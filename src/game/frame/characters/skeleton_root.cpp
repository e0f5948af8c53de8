/*
 * Puts the listed bones into a name map at creation; FindBone tries that map before it searches
 * the hierarchy.
 */
#include "game/frame/characters/skeleton_root.h"

namespace game {

void SkeletonRoot::Describe(engine::Fields<SkeletonRoot>& fields) {
  fields.Add("_InitialCacheBones", &SkeletonRoot::InitialCacheBones_);
}

void SkeletonRoot::OnCreate() {
  for (const Ref<Object>& bone : InitialCacheBones_) {
    if (bone) CachedBones_[bone->Name()] = bone;
  }
}

Ref<Object> SkeletonRoot::FindBone(std::string_view bone_name) const {
  const auto cached = CachedBones_.find(bone_name);
  // A bone found by the search is not added to the map, so asking again repeats the walk.
  return cached != CachedBones_.end() ? cached->second : Owner().FindRecursive(bone_name);
}

}  // namespace game

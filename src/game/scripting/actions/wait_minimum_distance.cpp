/*
 * This action ends once two groups of points have come close enough, or when its time runs out.
 * OnEnter picks the points and fixes the squared distance and the axis mask. OnUpdate then takes
 * the centre of each group from the current positions and compares the two. Objects that vanish
 * during the wait drop out of their centre.
 */
#include "game/scripting/actions/wait_minimum_distance.h"

#include <optional>

#include "game/frame/characters/skeleton_root.h"

namespace game {
namespace {

/// Of the points that still exist; none when there are none.
std::optional<Vector3> Centroid(const std::vector<Ref<Object>>& points) {
  Vector3 sum;
  float count = 0;
  for (const Ref<Object>& point : points) {
    // A vanished point is left out of both sum and count, so the centre shifts to the rest: points
    // at x = 0 and x = 4 give 2, and 0 once the second is gone.
    if (!point) continue;
    sum += point->Position();
    ++count;
  }
  return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace

void WaitMinimumDistance::Describe(engine::Fields<WaitMinimumDistance>& fields) {
  fields.Add("FirstObject", &WaitMinimumDistance::FirstObject_);
  fields.Add("ExtraFirstObject", &WaitMinimumDistance::ExtraFirstObject_);
  fields.Add("ExtraFirstObjectBoneNames", &WaitMinimumDistance::ExtraFirstObjectBoneNames_);
  fields.Add("SecondObject", &WaitMinimumDistance::SecondObject_);
  fields.Add("ExtraSecondObject", &WaitMinimumDistance::ExtraSecondObject_);
  fields.Add("ExtraSecondObjectBoneNames", &WaitMinimumDistance::ExtraSecondObjectBoneNames_);
  fields.Add("MinimumDistance", &WaitMinimumDistance::MinimumDistance_);
  fields.Add("Timeout", &WaitMinimumDistance::Timeout_).Note("0 tests once; .inf waits for ever");
  fields.Add("ApproachedEvent", &WaitMinimumDistance::ApproachedEvent_);
  fields.Add("IgnoreX", &WaitMinimumDistance::IgnoreX_);
  fields.Add("IgnoreY", &WaitMinimumDistance::IgnoreY_);
  fields.Add("IgnoreZ", &WaitMinimumDistance::IgnoreZ_);
}

void WaitMinimumDistance::OnEnter() {
  ElapsedTime_ = 0;
  // Squared once here, so that OnUpdate can compare squared lengths without a root. The comparison
  // is strict, so a distance of 0 is never met and only the timeout ends the wait.
  SqrMinimumDistance_ = MinimumDistance_.Value() * MinimumDistance_.Value();
  // A given object wins, and the character and its bones are then not looked up at all. The same
  // holds for the second group.
  Points1_ = FirstObject_.Value() ? Points{FirstObject_.Value()}
                                  : CharacterPoints(ExtraFirstObject_, ExtraFirstObjectBoneNames_);
  Points2_ = SecondObject_.Value() ? Points{SecondObject_.Value()}
                                   : CharacterPoints(ExtraSecondObject_, ExtraSecondObjectBoneNames_);
  // Each flag is negated and becomes 0 or 1: ignoring Y alone gives (1, 0, 1), which measures the
  // distance on the ground plane.
  IgnoreVectorMask_ = Vector3(!IgnoreX_.Value(), !IgnoreY_.Value(), !IgnoreZ_.Value());
}

void WaitMinimumDistance::OnUpdate() {
  const std::optional<Vector3> first = Centroid(Points1_), second = Centroid(Points2_);
  ElapsedTime_ += Time::Delta();
  // With Y ignored, a difference of (3, 10, 4) becomes (3, 0, 4), whose square is 25. A minimum of
  // 6 (36) accepts it, a minimum of 5 does not. Being tested before the time, closeness wins if
  // both fall in the same update.
  if (first && second && engine::SqrLength((*first - *second) * IgnoreVectorMask_) < SqrMinimumDistance_) {
    Send(ApproachedEvent_);
    Finish();
  } else if (ElapsedTime_ > Timeout_.Value()) {
    // Running out of time sends no event. A group without points also ends here, as it has no
    // centre to compare.
    Finish();
  }
}

// Gives the character itself when no bones are named, else the bones that were found. The result
// may be shorter than the list of names, or empty; each failure is logged and the wait goes on.
WaitMinimumDistance::Points WaitMinimumDistance::CharacterPoints(ReferenceResolver::Type type,
                                                                 const BoneNames& bone_names) const {
  if (type == ReferenceResolver::Type::None) {
    Log::Warning("{0} - ReferenceResolver未設定", Name());
    return {};
  }
  if (bone_names.empty()) {
    if (const Ref<Object> character = ReferenceResolver::GetTransform(type)) return {character};
    Log::Warning("{0} - ReferenceResolverタイプ{1}のトランスフォーム見つかりませんでした", Name(), type);
    return {};
  }

  Points points;
  const Ref<SkeletonRoot> skeleton = ReferenceResolver::GetSkeletonRoot(type);
  for (const engine::FsmString& bone_name : bone_names) {
    // Without a skeleton every name counts as not found and gets its own warning.
    if (const Ref<Object> bone = skeleton ? skeleton->FindBone(bone_name.Value()) : nullptr) {
      points.push_back(bone);
    } else {
      Log::Warning("{0} - ボーン名 {1}は{2}に見つかりませんでした", Name(), bone_name.Value(), type);
    }
  }
  return points;
}

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "game/body/ik/ik_manager.h"
#include "game/frame/characters/skeleton_root.h"

namespace game {

/// The root of the phantom. It has no mind of its own: timelines and state machines drive it.
class Phantom : public engine::Component {
 public:
  static void Describe(engine::Fields<Phantom>& fields);

  Ref<engine::Animator> GetAnimator() const { return Animator_; }
  Ref<IKManager> IK() const { return IKManager_; }
  Ref<SkeletonRoot> GetSkeletonRoot() const { return SkeletonRoot_; }

  /// None without a skeleton, or without that bone.
  Ref<Object> FindBone(std::string_view bone_name) const;
  /// Null leaves the animator to timelines.
  void SetController(std::shared_ptr<engine::AnimatorController> controller) const;

 private:
  void OnCreate() override;

  Ref<engine::Animator> Animator_;
  Ref<IKManager> IKManager_;
  Ref<SkeletonRoot> SkeletonRoot_;
};

}  // namespace game

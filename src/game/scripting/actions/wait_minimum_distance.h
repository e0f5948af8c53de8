#pragma once

#include <vector>

#include "engine/fsm/fsm_action.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Waits until the centres of two groups of points are close, or the time is up. A group is an object, a
/// character, or some of a character's bones; its points are chosen on entry.
class WaitMinimumDistance : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<WaitMinimumDistance>& fields);

 private:
  using Points = std::vector<Ref<Object>>;
  using BoneNames = std::vector<engine::FsmString>;

  void OnEnter() override;
  void OnUpdate() override;
  Points CharacterPoints(ReferenceResolver::Type type, const BoneNames& bone_names) const;

  engine::FsmObject FirstObject_, SecondObject_;
  ReferenceResolver::Type ExtraFirstObject_{}, ExtraSecondObject_{};
  BoneNames ExtraFirstObjectBoneNames_, ExtraSecondObjectBoneNames_;
  engine::FsmFloat MinimumDistance_ = 0;
  engine::FsmFloat Timeout_ = 0;
  engine::FsmEvent ApproachedEvent_;
  engine::FsmBool IgnoreX_ = false, IgnoreY_ = false, IgnoreZ_ = false;

  Points Points1_, Points2_;
  Vector3 IgnoreVectorMask_;  // 0 on the ignored axes, else 1
  float SqrMinimumDistance_ = 0;
  float ElapsedTime_ = 0;
};

}  // namespace game

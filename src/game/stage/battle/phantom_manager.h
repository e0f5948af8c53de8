#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"
#include "game/stage/battle/phantom.h"

namespace game {

/// Prepares the phantom for a room's scripted scenes: gives it the room's controller, and hands its parts to
/// timelines and state machines under names that the room chooses. An empty name hands nothing over.
class PhantomManager : public engine::Component {
 public:
  struct BoneToVariable {
    static void Describe(engine::Fields<BoneToVariable>& fields);

    std::string BoneName;
    std::string VariableName;
    Ref<Object> Bone;  ///< Found at the start.
  };

  static void Describe(engine::Fields<PhantomManager>& fields);

 private:
  void OnStart() override;

  void WriteReference(const std::string& name, const engine::ReferenceValue& value) const;
  void WriteVariables(engine::FsmVariables& variables) const;

  Ref<Phantom> Phantom_;
  std::shared_ptr<engine::AnimatorController> PhantomRoomAnimator_;
  std::string AnimatorResolverName_;
  std::string SkeletonRootResolverName_;
  std::string IKManagerResolverName_;
  std::vector<Ref<engine::PlayableDirector>> Directors_;
  std::string AnimatorVariableName_;
  std::vector<BoneToVariable> BoneToVariableList_;
  std::vector<Ref<engine::LevelFsm>> FSMs_;
};

}  // namespace game

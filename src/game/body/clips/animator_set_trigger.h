#pragma once

#include "engine/animation/animator.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {

/// Sets a trigger of an animator as the clip starts.
struct AnimatorSetTrigger {
  enum class ReferenceType { None, Partner, Player, GraphResolver };

  static void Describe(engine::Fields<AnimatorSetTrigger>& fields);

  ReferenceType Source = ReferenceType::None;
  engine::Exposed<engine::Animator> Animator;  ///< With None, unless the track is bound.
  std::string ResolveName;                     ///< With GraphResolver.
  std::string TriggerName;
  std::string TriggerVariableName;  ///< A state-machine variable whose text replaces the name.
};

class AnimatorSetTriggerBehaviour : public engine::Behaviour<AnimatorSetTrigger> {
  void OnCreate() override;
  void OnPlay() override;

  void TakeTrackBinding();

  ReferenceResolver::Type Character_ = ReferenceResolver::Type::None;
  Ref<FsmToTimelineVariables> Variables_;
};

namespace CommonTracks {
struct AnimatorSetTriggerTrack : engine::TrackOf<AnimatorSetTriggerBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

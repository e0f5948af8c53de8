#pragma once

#include "engine/animation/animator.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Moves a character so that a part of it arrives on a locator as the clip ends.
struct AnimatorMatchTarget {
  static void Describe(engine::Fields<AnimatorMatchTarget>& fields);

  // The animator: the reference, else the character, else the entry of the player's name table.
  engine::Exposed<engine::Animator> Animator;
  ReferenceResolver::Type ReferenceType = ReferenceResolver::Type::None;
  std::string PropertyName;

  int32_t AnimatorLayerIndex = 0;
  engine::Exposed<Object> MatchLocator;
  Vector3 PositionWeight{1, 0, 1};
  float RotationWeight = 1;
  engine::AvatarTarget TargetBodyPart = engine::AvatarTarget::Root;
  bool CompleteMatch = false;  ///< When the clip is left early: finish at once, or stop where it is.
};

class AnimatorMatchTargetBehaviour : public engine::Behaviour<AnimatorMatchTarget> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;

  /// Why no match can start now; empty when one can.
  std::string_view Obstacle() const;

  bool IsMatchTarget_ = false;
};

namespace CommonTracks {
struct AnimatorMatchTargetTrack : engine::TrackOf<AnimatorMatchTargetBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

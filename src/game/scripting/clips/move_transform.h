#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Moves and turns an object, or a character, from where it is to where the locators are when the clip
/// starts.
struct MoveTransform {
  static void Describe(engine::Fields<MoveTransform>& fields);

  engine::Exposed<Object> Target;
  ReferenceResolver::Type ReferenceType = ReferenceResolver::Type::None;
  engine::Exposed<Object> MoveLocator;
  engine::Exposed<Object> RotateLocator;
};

/// Pausing or stopping the timeline inside the clip puts the target at the end, too.
class MoveTransformBehaviour : public engine::Behaviour<MoveTransform> {
  void OnPlay() override;
  void OnFrame() override;
  void OnPause() override;

  bool IsMove_ = false;
  bool IsRotate_ = false;
  Vector3 StartPosition_, EndPosition_;
  Quaternion StartRotation_, EndRotation_;
};

namespace CommonTracks {
struct MoveTransformTrack : engine::TrackOf<MoveTransformBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/frame/prelude.h"

namespace game {

/// Blends an object from where it is at the clip's start to wherever a locator is in each frame.
struct DebugMoveTransform {
  static void Describe(engine::Fields<DebugMoveTransform>& fields) {
    fields.Add("_MoveObject", &DebugMoveTransform::MoveObject);
    fields.Add("_LocatorTarget", &DebugMoveTransform::LocatorTarget);
  }

  engine::Exposed<Object> MoveObject;
  engine::Exposed<Object> LocatorTarget;
};

class DebugMoveTransformBehaviour : public engine::Behaviour<DebugMoveTransform> {
  void OnPlay() override {
    if (MoveObject) Start_ = MoveObject->WorldPose();
  }

  void OnFrame() override {
    if (!MoveObject || !LocatorTarget) return;
    MoveObject->SetPositionAndRotation(
        engine::Lerp(Start_.Position, LocatorTarget->Position(), ClipProgress()),
        engine::Lerp(Start_.Rotation, LocatorTarget->Rotation(), ClipProgress()));
  }

  engine::Pose Start_;
};

namespace DebugTracks {
struct DebugMoveTransformTrack : engine::TrackOf<DebugMoveTransformBehaviour> {};
}  // namespace DebugTracks

}  // namespace game

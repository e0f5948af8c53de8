#pragma once

#include "game/frame/util/physics_utils.h"

namespace game {

/// A rigid body and the local pose that it had when this was made.
struct StartPose {
  explicit StartPose(engine::Rigidbody& body)
      : Body(body),
        LocalPosition(body.Owner().LocalPosition()),
        LocalRotation(body.Owner().LocalRotation()) {}

  /// Puts the body back there, at rest, if it still exists.
  void Restore() const {
    if (!Body) return;
    Body->Owner().SetLocalPosition(LocalPosition);
    Body->Owner().SetLocalRotation(LocalRotation);
    RigidbodyExtension::Reset(*Body);
  }

  Ref<engine::Rigidbody> Body;
  Vector3 LocalPosition;
  Quaternion LocalRotation;
};

}  // namespace game

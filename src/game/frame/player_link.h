#pragma once

#include "game/frame/prelude.h"
#include "game/frame/registered.h"

namespace game {

/// What the lower folders ask of the player.
class PlayerLink : public Registered<PlayerLink> {
 public:
  /// The point of the body whose pose the camera centre takes.
  virtual Ref<Object> CameraRigAnchor() const = 0;
  virtual void RebindModelOnly() = 0;
  virtual void SetEnableCameraDistanceCheck(bool enabled) = 0;
  virtual bool IsPoseWarningShowing() const = 0;

 protected:
  ~PlayerLink() = default;
};

}  // namespace game

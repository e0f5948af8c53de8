#pragma once

#include "game/frame/view/camera_rig.h"
#include "game/frame/vr/vr_manager.h"

namespace game {

/// The player's camera rig; none until the headset is up. Never logs.
inline Ref<CameraRig> ReadyCameraRig() {
  const Ref<VRManager> headset = VRManager::Ready();
  return headset ? headset->GetCameraRig() : nullptr;
}

}  // namespace game

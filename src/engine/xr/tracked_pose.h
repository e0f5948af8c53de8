#pragma once

#include "engine/scene/component.h"
#include "engine/xr/device_state.h"

namespace engine {

/// Gives its object the pose of the head or a hand at the start of each frame. The object's parent is the
/// tracking space.
class TrackedPose : public Component {
 public:
  enum class Source { Head, LeftHand, RightHand };

  static void Describe(Fields<TrackedPose>& fields);

  void Follow(const DeviceState& state);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Source Source_ = Source::Head;
};

}  // namespace engine

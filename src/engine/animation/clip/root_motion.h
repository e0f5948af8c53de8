#pragma once

#include "engine/animation/clip/key_track.h"

namespace engine {

/// A movement over the floor, in the frame in which it starts.
struct RootStep {
  /// This step followed by `next`.
  RootStep Then(const RootStep& next) const {
    return {Move + AngleAxis(Yaw, Axis::Up) * next.Move, Yaw + next.Yaw};
  }
  void Add(const RootStep& other, float weight) {
    Move += other.Move * weight;
    Yaw += other.Yaw * weight;
  }

  Vector3 Move;
  float Yaw = 0;  ///< Degrees, clockwise from above.
};

/// The travel of a clip's root node.
class RootMotion {
 public:
  /// Each takes its share out of the root node's track and leaves the rest there.
  void TakeMovement(KeyTrack& positions);
  void TakeYaw(KeyTrack& rotations);

  /// The step between two times of one pass.
  RootStep Between(float from, float to) const;

 private:
  KeyTrack Positions_;
  KeyTrack Yaws_;  ///< Degrees in x, not wrapped.
};

}  // namespace engine

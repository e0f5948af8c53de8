/*
 * Moves the floor travel and the turning about the up axis out of a root node's tracks into two
 * tracks kept here, and reports them as steps between two times. A step is given in the frame the
 * root has at its start, which is what lets RootStep::Then chain steps.
 */
#include "engine/animation/clip/root_motion.h"

#include <utility>

namespace engine {

void RootMotion::TakeMovement(KeyTrack& positions) {
  const KeyTrack whole = std::exchange(positions, {});
  for (size_t i = 0; i < whole.Times().size(); ++i) {
    const Vector4 key = whole.Values()[i];
    Positions_.Add(whole.Times()[i], {key.x, 0, key.z, 0});
    positions.Add(whole.Times()[i], {0, key.y, 0, 0});
  }
}

void RootMotion::TakeYaw(KeyTrack& rotations) {
  const KeyTrack whole = std::exchange(rotations, {});
  float yaw = 0;
  for (size_t i = 0; i < whole.Times().size(); ++i) {
    const Quaternion key = ToRotation(whole.Values()[i]);
    // Adding just the difference from the last yaw keeps the sum continuous: after 170, a key at
    // -170 gives 190.
    yaw += DeltaAngle(yaw, 2 * std::atan2(key.y, key.w) * RadToDeg);
    Yaws_.Add(whole.Times()[i], {yaw, 0, 0, 0});
    rotations.Add(whole.Times()[i], ToKey(AngleAxis(-yaw, Axis::Up) * key));
  }
  rotations.AlignRotations();
}

RootStep RootMotion::Between(float from, float to) const {
  RootStep step;
  if (!Positions_.IsEmpty()) step.Move = Vector3(Positions_.Sample(to) - Positions_.Sample(from));
  if (Yaws_.IsEmpty()) return step;
  const float start_yaw = Yaws_.Sample(from).x;
  step.Yaw = Yaws_.Sample(to).x - start_yaw;
  // The positions are in the clip's frame, so the start yaw is turned back out.
  if (start_yaw != 0) step.Move = AngleAxis(-start_yaw, Axis::Up) * step.Move;
  return step;
}

}  // namespace engine

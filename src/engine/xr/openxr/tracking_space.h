#pragma once

#include "engine/xr/openxr/api.h"

namespace engine::openxr {

/// The space that all poses are given in: upright, with its origin at the seated player's eyes.
class TrackingSpace {
 public:
  explicit TrackingSpace(XrSession session);

  operator XrSpace() const { return Seat_; }

  /// Updates as much of `pose` as the runtime knows. The rest keeps its last value.
  void Locate(XrSpace space, XrTime time, Pose& pose) const;
  void LocateHead(XrTime time, Pose& pose) const { Locate(Head_, time, pose); }

  /// Moves the origin to a pose of the head, of whose rotation only the heading counts.
  void CenterOn(const Pose& head);
  /// Goes back to the runtime's own origin.
  void Reset() { MoveOrigin({}); }

 private:
  void MoveOrigin(const Pose& origin);

  XrSession Session_;
  Pose Origin_;  ///< In the runtime's local space.
  Space Seat_;
  Space Head_;
};

}  // namespace engine::openxr

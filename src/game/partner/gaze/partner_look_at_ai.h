#pragma once

#include "game/partner/gaze/look_at_ai.h"

namespace game {

/// The partner's gaze, with a field of vision on the ground plane.
class PartnerLookAtAI : public LookAtAI {
 public:
  static void Describe(engine::Fields<PartnerLookAtAI>& fields);

  /// Degrees to either side.
  float VisualAngle() const { return VisualAngle_; }
  /// Seconds for which she looks at something that she has walked up to.
  float ProximityObjectMoveTowardsLookAtDuration() const { return ProximityObjectMoveTowardsLookAtDuration_; }

  bool IsWithinVision(Vector3 position) const;
  /// `angle` is in degrees from straight ahead, negative to her left.
  bool IsWithinVision(Vector3 position, float& angle) const;

 private:
  float VisualAngle_ = 90;
  float ProximityObjectMoveTowardsLookAtDuration_ = 0;
};

}  // namespace game

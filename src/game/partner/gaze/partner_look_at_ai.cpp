/*
 * Judges whether a position lies in the partner's field of vision by its angle from her forward
 * direction.
 */
#include "game/partner/gaze/partner_look_at_ai.h"

#include "game/frame/util/math_utils.h"

namespace game {

void PartnerLookAtAI::Describe(engine::Fields<PartnerLookAtAI>& fields) {
  fields.Add("_VisualAngle", &PartnerLookAtAI::VisualAngle_).Note("degrees to either side");
  fields.Add("_ProximityObjectMoveTowardsLookAtDuration",
             &PartnerLookAtAI::ProximityObjectMoveTowardsLookAtDuration_);
}

bool PartnerLookAtAI::IsWithinVision(Vector3 position) const {
  float angle = 0;
  return IsWithinVision(position, angle);
}

bool PartnerLookAtAI::IsWithinVision(Vector3 position, float& angle) const {
  // Height is dropped before measuring. The limit is inclusive on both sides: with 90, a target at
  // -90 is seen and one at 91 is not.
  angle = MathUtils::SignedAngleY(Owner().Forward(), engine::Flat(position - Owner().Position()));
  return std::abs(angle) <= VisualAngle_;
}

}  // namespace game

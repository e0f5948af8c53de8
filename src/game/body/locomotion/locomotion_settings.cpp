// The settings of LocomotionSimpleAgent.

#include <cmath>

#include "game/body/locomotion/locomotion_simple_agent.h"

namespace game {

// Pairs text names with member pointers for the agent's settings and its nested setting structs,
// and turns rotation settings into the seconds that a turn takes. The names are strings of their
// own, so renaming a member leaves its key as it was; FacingOnMove is the one agent key without a
// leading underscore. Default values come from the member initialisers in the class.
void LocomotionSimpleAgent::Describe(engine::Fields<LocomotionSimpleAgent>& fields) {
  using Self = LocomotionSimpleAgent;
  fields.Add("_UseShortLocomotion", &Self::UseShortLocomotion_);
  fields.Add("_UseFootPoseChecker", &Self::UseFootPoseChecker_)
      .Note("hand over only while a foot swings past the other");
  fields.Add("_MoveTimeout", &Self::MoveTimeout_).Note("seconds that a phase may last; 0 for no limit");
  fields.Add("_ControlKinematic", &Self::ControlKinematic_);
  fields.Add("_FitAcceptableAngleOnStart", &Self::FitAcceptableAngleOnStart_)
      .Note("a smaller turn is made at once");
  fields.Add("_FitAcceptableAngleOnGoal", &Self::FitAcceptableAngleOnGoal_);
  fields.Add("_RotationSetting", &Self::RotationSetting_);
  fields.Add("_TurnAndMove", &Self::TurnAndMove_).Note("turn on the spot before walking");
  fields.Add("_LookAtForwardAngle", &Self::LookAtForwardAngle_);
  fields.Add("_PartnerProximityRadius", &Self::PartnerProximityRadius_);
  fields.Add("_EndStrafeTime", &Self::EndStrafeTime_)
      .Note("seconds before the body turns into the path; negative: never");
  fields.Add("FacingOnMove", &Self::FacingOnMove_);
  fields.Add("_PathCorrectionRadiansDelta", &Self::PathCorrectionRadiansDelta_);
  fields.Add("_PathCorrectionMinDistance", &Self::PathCorrectionMinDistance_);
  // OnUpdate squares this and measures the floor again once she has moved farther than it
  // horizontally.
  fields.Add("_BaseOffsetRecalcDist", &Self::BaseOffsetRecalcDist_);
  // Not scaled by time: the default 0.001 shifts the base offset by 6 cm a second at 60 frames a
  // second, but by 3 cm at 30.
  fields.Add("_MaxBaseOffsetStepValue", &Self::MaxBaseOffsetStepValue_).Note("metres a frame");
  fields.Add("_HighPrecisionGoalFitTime", &Self::HighPrecisionGoalFitTime_)
      .Note("seconds before she is put on the goal");
  fields.Add("_RotateByCode", &Self::RotateByCode_);
  fields.Add("_RotateByCodeAngleThreshold", &Self::RotateByCodeAngleThreshold_);
  fields.Add("_RotateByCodeSpeedThreshold", &Self::RotateByCodeSpeedThreshold_);
  fields.Add("_OnSpotRotateSettings", &Self::OnSpotRotateSettings_);
  fields.Add("_ObjReferencedRotate", &Self::ObjReferencedRotate_);
  fields.Add("_OverrideHighPrecFlag", &Self::OverrideHighPrecFlag_);
  fields.Add("_OverrideHighPrecSettings", &Self::OverrideHighPrecSettings_);
  fields.Add("_HeadDirectionTurnAngleThreshold", &Self::HeadDirectionTurnAngleThreshold_);
  fields.Add("_BodyToHeadAngleThreshold", &Self::BodyToHeadAngleThreshold_);
}

void LocomotionSimpleAgent::RotationParams::Describe(engine::Fields<RotationParams>& fields) {
  fields.Add("Method", &RotationParams::Method);
  fields.Add("UnitTime", &RotationParams::UnitTime);
  fields.Add("UnitAngle", &RotationParams::UnitAngle);
}

float LocomotionSimpleAgent::RotationParams::Duration(float degrees) const {
  // For 90 degrees with UnitAngle 60 and UnitTime 0.5 this gives 1.5 units, so 0.75 s;
  // MultipleOfTime rounds up to 2 units and 1 s.
  float units = Method == RotationMethod::ConstantTime ? 1 : std::abs(degrees) / UnitAngle;
  if (Method == RotationMethod::MultipleOfTime) units = std::ceil(units);
  const float seconds = units * UnitTime;
  // UnitAngle defaults to 0, so the division can give infinity, or NaN for a turn of 0 degrees.
  // Both end as 1 here, as does a time of 0 or less, so the result is finite and above 0.
  return std::isfinite(seconds) && seconds > 0 ? seconds : 1;
}

void LocomotionSimpleAgent::OnSpotRotateSettings::Describe(engine::Fields<OnSpotRotateSettings>& fields) {
  using Self = OnSpotRotateSettings;
  fields.Add("DecelAngle", &Self::DecelAngle);
  fields.Add("AccelDirectionMultiplier", &Self::AccelDirectionMultiplier);
  fields.Add("AccelMinSmoothThreshold", &Self::AccelMinSmoothThreshold);
  fields.Add("AccelMaxSmoothThreshold", &Self::AccelMaxSmoothThreshold);
  fields.Add("DecelDirectionMultiplier", &Self::DecelDirectionMultiplier);
  fields.Add("DecelMinSmoothThreshold", &Self::DecelMinSmoothThreshold);
  fields.Add("DecelMaxSmoothThreshold", &Self::DecelMaxSmoothThreshold);
}

// StartNavigation copies the radius and both position steps into a high-precision order when the
// override flag is set. FixRotOnGoalFit has no counterpart in the order.
void LocomotionSimpleAgent::HighPrecSettings::Describe(engine::Fields<HighPrecSettings>& fields) {
  fields.Add("GoalRadius", &HighPrecSettings::GoalRadius);
  fields.Add("FixPosOnGoalTurnMin", &HighPrecSettings::FixPosOnGoalTurnMin);
  // DrawToGoal clamps the squared turn value between the two steps; with both at the default 0.005
  // the step is the same at any turning speed.
  fields.Add("FixPosOnGoalTurnMax", &HighPrecSettings::FixPosOnGoalTurnMax);
  fields.Add("FixRotOnGoalFit", &HighPrecSettings::FixRotOnGoalFit);
}

}  // namespace game

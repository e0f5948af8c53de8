/*
 * Follows both feet through grounded, lifting and landing states and reports the moment when a
 * lifted foot has passed the other. Update first moves each leg's state on from its height and its
 * place along the root's forward axis, then compares the two legs. A detection stores the frame
 * and the pose that callers read. Initialize must have found the root and both feet, or Update
 * returns at once.
 */
#include "game/body/feet/foot_pose_checker.h"

#include <algorithm>
#include <numeric>

#include "game/body/ik/ik_manager.h"

namespace game {

using enum FootPoseChecker::FootPoseState;

namespace {

// Metres.
constexpr float ClearMove = 0.05f;     ///< A rise, drop or slide that is surely meant.
constexpr float SlightMove = 0.005f;   ///< Less than this is standing still.
constexpr float RenewedRise = 0.02f;   ///< Lifts a landing foot again once it is higher than ever.
constexpr float HigherOfTwo = 0.075f;  ///< Tells two lifted feet apart.
constexpr float AboveTheOther = 0.02f;

}  // namespace

void FootPoseChecker::LegInfo::Reset() {
  // Starts again from where the foot is now, so that the next difference does not include a jump
  // from an old position.
  if (Foot) GroundPos = LastPos = Foot->Position();
  GroundLeg();
  LastLiftY.reset();
  MoveDelta = {};
  SampleMoveDeltaY = {};
}

void FootPoseChecker::LegInfo::GroundLeg() {
  LastGroundY.reset();
  State = Grounding;
}

void FootPoseChecker::LegInfo::LiftLeg() {
  LastLiftY.reset();
  State = Lifting;
}

float FootPoseChecker::LegInfo::AddSample(float move_delta_y) {
  std::shift_left(SampleMoveDeltaY.begin(), SampleMoveDeltaY.end(), 1);
  SampleMoveDeltaY.back() = move_delta_y;
  // The six differences add up to the height gained over the last six updates: six rises of 0.01
  // give 0.06.
  return std::accumulate(SampleMoveDeltaY.begin(), SampleMoveDeltaY.end(), 0.0f);
}

void FootPoseChecker::Initialize(IKManager& ik) {
  const Ref<engine::BipedIK> rig = ik.RigIK();
  if (!rig) return;
  Root_ = rig->References().Root;
  LeftLeg_ = {.Foot = rig->References().LeftFoot()};
  RightLeg_ = {.Foot = rig->References().RightFoot()};
  Reset();
}

void FootPoseChecker::Reset() {
  LeftLeg_.Reset();
  RightLeg_.Reset();
}

void FootPoseChecker::Update() {
  if (!Root_ || !LeftLeg_.Foot || !RightLeg_.Foot) return;
  UpdateLegInfo(LeftLeg_);
  UpdateLegInfo(RightLeg_);
  // A pose detected in frame 100 is kept in 101 and cleared by the update in 102, unless that
  // update detects a new one.
  if (!IsGoodToTransit()) FootPose_ = FootPose::None;

  LegInfo* const lifted = FindLiftedLeg();
  if (!lifted) return;
  LegInfo& other = lifted == &LeftLeg_ ? RightLeg_ : LeftLeg_;
  if (lifted->LastPos.y - other.LastPos.y <= AboveTheOther) return;
  const float lead = Ahead(lifted->LastPos) - Ahead(other.LastPos);
  // The foot must have crossed over. If it was lifted behind the root, it must now be level with
  // the other foot or ahead of it; if lifted in front, level or behind.
  if (lifted->IsBehindOnLift ? lead < 0 : lead > 0) return;

  other.GroundLeg();
  // Landing keeps one swing from being reported again, since FindLiftedLeg accepts only legs that
  // are Lifting.
  lifted->State = Landing;
  GoodPoseFrame_ = Time::FrameCount();
  FootPose_ = lifted == &LeftLeg_ ? FootPose::LeftFootUp : FootPose::RightFootUp;
}

FootPoseChecker::LegInfo* FootPoseChecker::FindLiftedLeg() {
  const bool left = LeftLeg_.State == Lifting, right = RightLeg_.State == Lifting;
  if (left != right) return left ? &LeftLeg_ : &RightLeg_;
  const float left_above = LeftLeg_.LastPos.y - RightLeg_.LastPos.y;
  // The states are equal here, so a lifted left leg means both are. Heights of 0.30 and 0.25 are
  // too close to choose between; 0.30 and 0.20 select the higher.
  if (!left || std::abs(left_above) < HigherOfTwo) return nullptr;
  return left_above > 0 ? &LeftLeg_ : &RightLeg_;
}

void FootPoseChecker::UpdateLegInfo(LegInfo& leg) const {
  const Vector3 position = leg.Foot->Position();
  // This sample and the handlers below compare with the previous position, so LastPos must not
  // change until they are done.
  const float recent_rise = leg.AddSample(position.y - leg.LastPos.y);
  if (leg.State == Grounding) {
    UpdateGrounded(leg, position, recent_rise);
  } else {
    UpdateAirborne(leg, position, recent_rise);
  }
  leg.MoveDelta = position - leg.LastPos;
  leg.LastPos = position;
}

void FootPoseChecker::UpdateGrounded(LegInfo& leg, Vector3 position, float recent_rise) const {
  if (!leg.LastGroundY || position.y < *leg.LastGroundY) {
    leg.LastGroundY = position.y;
    leg.GroundPos = position;
    return;
  }
  // Both points are measured from the root as it stands now, so the root's own movement does not
  // count as a slide.
  const bool slides = recent_rise >= 0 && std::abs(Ahead(position) - Ahead(leg.GroundPos)) > ClearMove;
  if (position.y - *leg.LastGroundY > ClearMove || slides) Lift(leg, position);
}

void FootPoseChecker::UpdateAirborne(LegInfo& leg, Vector3 position, float recent_rise) const {
  // Each new peak is stored. A landing foot that gains 0.02 on the way to one begins another
  // swing.
  if (!leg.LastLiftY || position.y > *leg.LastLiftY) {
    leg.LastLiftY = position.y;
    if (recent_rise >= RenewedRise && leg.State == Landing) Lift(leg, position);
  } else if (recent_rise <= 0 && position.y - *leg.LastLiftY < -ClearMove) {
    // A foot well below its peak is grounded only once it has nearly stopped. With a peak of 0.20,
    // a foot at 0.14 that has just sunk by 0.04 is still in the air.
    if (recent_rise < -SlightMove || std::abs(Ahead(position) - Ahead(leg.LastPos)) >= SlightMove) return;
    leg.GroundLeg();
    leg.LastLiftY.reset();
  } else if (recent_rise > ClearMove && leg.State == Landing) {
    Lift(leg, position);
  }
}

void FootPoseChecker::Lift(LegInfo& leg, Vector3 position) const {
  leg.LiftLeg();
  leg.IsBehindOnLift = Ahead(position) <= 0;
}

}  // namespace game

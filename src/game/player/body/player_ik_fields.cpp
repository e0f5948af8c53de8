// What content says of the player's IK.
#include "engine/physics/rigidbody.h"
#include "game/player/body/player_ik.h"

namespace game {

// A pin needs both the tail and the bone; with either empty it is skipped.
void PlayerIK::ChainConnectData::Describe(engine::Fields<ChainConnectData>& fields) {
  fields.Add("ChainTail", &ChainConnectData::ChainTail);
  fields.Add("ConnectBone", &ChainConnectData::ConnectBone);
  fields.Add("ConnectOffset", &ChainConnectData::ConnectOffset);
}

void PlayerIK::HandIK::Describe(engine::Fields<HandIK>& fields) {
  // Mirrors the sideways movement and the roll. It defaults to true, so the left hand has to say
  // false.
  fields.Add("IsRight", &HandIK::IsRight);
  fields.Add("TipBone", &HandIK::TipBone);
  fields.Add("Anchor", &HandIK::Anchor);
  // Read only for a single anchor.
  fields.Add("SubAnchorOffset", &HandIK::SubAnchorOffset);
  fields.Add("UpperArm", &HandIK::UpperArm);
  fields.Add("LowerArm", &HandIK::LowerArm);
  fields.Add("ChainConnectList", &HandIK::ChainConnectList);
  fields.Add("IsSingleAnchor", &HandIK::IsSingleAnchor);
}

void PlayerIK::BoneAndWeight::Describe(engine::Fields<BoneAndWeight>& fields) {
  fields.Add("Bone", &BoneAndWeight::Bone);
  // The share of its turn that a bone takes: 1 aims it fully, 0 or less leaves it out.
  fields.Add("Weight", &BoneAndWeight::Weight);
}

void PlayerIK::Segment::Describe(engine::Fields<Segment>& fields) {
  // The order matters, because the solve walks the list from its back.
  fields.Add("Bones", &Segment::Bones);
  fields.Add("TipBone", &Segment::TipBone);
  fields.Add("Anchor", &Segment::Anchor);
}

// The hand segments serve to hold the hands in place while the spine bends. One without a tip bone
// is skipped, and without the head's tip bone the whole upper body is.
void PlayerIK::UpperBodyIK::Describe(engine::Fields<UpperBodyIK>& fields) {
  fields.Add("LeftHandSegment", &UpperBodyIK::LeftHandSegment);
  fields.Add("RightHandSegment", &UpperBodyIK::RightHandSegment);
  fields.Add("HeadSegment", &UpperBodyIK::HeadSegment);
  fields.Add("HeadAnchorOffsetZ", &UpperBodyIK::HeadAnchorOffsetZ);
}

void PlayerIK::Accessory::Describe(engine::Fields<Accessory>& fields) {
  fields.Add("ConnectAnchor", &Accessory::ConnectAnchor);
  fields.Add("Item", &Accessory::Item);
  // May be empty; the item then just follows its anchor.
  fields.Add("FeedbackTarget", &Accessory::FeedbackTarget);
  fields.Add("FeedbackScale", &Accessory::FeedbackScale);
  // Limits the gathered movement before the Y scale is applied: a maximum of 0.1 with a Y scale of
  // 2 moves the target by up to 0.2.
  fields.Add("FeedbackMax", &Accessory::FeedbackMax);
  fields.Add("YAxisFeedbackType", &Accessory::YAxisFeedbackType);
  fields.Add("YAxisFeedbackScale", &Accessory::YAxisFeedbackScale);
}

void PlayerIK::Describe(engine::Fields<PlayerIK>& fields) {
  fields.Add("_LeftHandIK", &PlayerIK::LeftHandIK_);
  fields.Add("_RightHandIK", &PlayerIK::RightHandIK_);
  fields.Add("_UpperArmRotYScale", &PlayerIK::UpperArmRotYScale_);
  // The lower bound of the angle, with the back limit as the upper one, so it must not be the
  // greater of the two.
  fields.Add("_UpperArmRotationYForwardLimit", &PlayerIK::UpperArmRotationYForwardLimit_);
  fields.Add("_UpperArmRotationYBackLimit", &PlayerIK::UpperArmRotationYBackLimit_);
  fields.Add("_LowerArmInsideRotZScale", &PlayerIK::LowerArmInsideRotZScale_);
  fields.Add("_LowerArmOutsideRotZScale", &PlayerIK::LowerArmOutsideRotZScale_);
  // The lower bound; inwards movement raises the angle towards the inside limit.
  fields.Add("_LowerArmRotationZOutsideLimit", &PlayerIK::LowerArmRotationZOutsideLimit_);
  fields.Add("_LowerArmRotationZInsideLimit", &PlayerIK::LowerArmRotationZInsideLimit_);
  // Zero or less switches the lift off for a single-anchor hand.
  fields.Add("_LowerArmRotYScale_SA", &PlayerIK::LowerArmRotYScale_SA_);
  // One positive value, used in both directions.
  fields.Add("_LowerArmRotationYLimit_SA", &PlayerIK::LowerArmRotationYLimit_SA_);
  // The lift of other hands is off only when this and the down scale are both zero or less.
  fields.Add("_LowerArmUpRotYScale_TA", &PlayerIK::LowerArmUpRotYScale_TA_);
  fields.Add("_LowerArmDownRotYScale_TA", &PlayerIK::LowerArmDownRotYScale_TA_);
  fields.Add("_LowerArmRotationYDownLimit_TA", &PlayerIK::LowerArmRotationYDownLimit_TA_);
  fields.Add("_LowerArmRotationYUpLimit_TA", &PlayerIK::LowerArmRotationYUpLimit_TA_);
  // Left at 0 it lets no movement through, and the arms stay as animated.
  fields.Add("_HandAnchorDeltaMoveLimit", &PlayerIK::HandAnchorDeltaMoveLimit_);
  fields.Add("_HandSwingLimitRotation", &PlayerIK::HandSwingLimitRotation_);
  // 0 allows no roll at all, unlike a negative value.
  fields.Add("_HandTwistLimitRotation", &PlayerIK::HandTwistLimitRotation_);
  // The space in which the controllers' local rotations are read; the player itself when empty.
  fields.Add("_CameraRigAnchor", &PlayerIK::CameraRigAnchor_);
  fields.Add("_UpperBodyIK", &PlayerIK::UpperBodyIK_);
  fields.Add("_Accessories", &PlayerIK::Accessories_);
  // Put back by ResetIK; the rattles depend on the sample list instead.
  fields.Add("_ChainRigidbodies", &PlayerIK::ChainRigidbodies_);
  fields.Add("_ChainSoundSamples", &PlayerIK::ChainSoundSamples_);
}

}  // namespace game

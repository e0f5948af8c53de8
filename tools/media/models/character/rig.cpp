/*
 * Builds the one skeleton that the character models share and keeps the index of the bones that
 * the code needs later. The trunk and head come first, then the face, hair, arm and leg of each
 * side, because a bone needs its parent's index when it is added. Face bones are placed with the
 * same functions as the face mesh, so they sit exactly on its features.
 */
#include "media/models/character/rig.h"

#include "media/models/character/face.h"
#include "media/models/character/hand.h"

namespace media {
namespace {

std::string Prefix(Side side) { return side == Left ? "SKLq_L_" : "SKLq_R_"; }

void AddArm(Rig& rig, Side side) {
  SideBones& bones = rig.Of[side];
  // The wrist is aimed at this offset from the shoulder, which puts it near (0.312, 0.72, 0.02),
  // and the elbow is bent backwards. The lengths are fixed, so only the directions are solved for.
  const Limb arm =
      BendLimb(OnSide(side, {0.2f, -0.375f, 0.02f}), Rig::UpperArmLength, Rig::LowerArmLength, {0, 0, -1});
  const Vector3 shoulder = OnSide(side, {0.112f, 1.095f, 0});
  const Vector3 elbow = shoulder + arm.Upper * Rig::UpperArmLength;
  const Frame wrist{elbow + arm.Lower * Rig::LowerArmLength, ArmRotation(side, arm.Lower, arm.Hinge)};

  bones.Shoulder = rig.Bones.Add(Prefix(side) + "Shoulder", rig.Chest, {OnSide(side, {0.03f, 1.11f, 0})});
  bones.UpperArm = rig.Bones.Add(Prefix(side) + "UpperArm", bones.Shoulder,
                                 {shoulder, ArmRotation(side, arm.Upper, arm.Hinge)});
  // The forearm takes the wrist's rotation, so at rest the hand continues it in a straight line.
  bones.LowerArm = rig.Bones.Add(Prefix(side) + "LowerArm", bones.UpperArm, {elbow, wrist.Rotation});
  bones.Hand = AddHandBones(rig.Bones, Prefix(side), side, bones.LowerArm, wrist, 1);
  bones.Grip =
      rig.Bones.Add(Prefix(side) + "weapon", bones.Hand.Wrist, {wrist * OnSide(side, Rig::GripInHand)});
}

void AddLeg(Rig& rig, Side side) {
  SideBones& bones = rig.Of[side];
  const Vector3 hip = OnSide(side, {Rig::HalfStance, 0.76f, 0});
  const Vector3 ankle(hip.x, Rig::AnkleHeight, 0);
  const Limb leg = BendLimb(ankle - hip, Rig::UpperLegLength, Rig::LowerLegLength, {0, 0, 1});

  bones.UpperLeg =
      rig.Bones.Add(Prefix(side) + "UpperLeg", rig.Hips, {hip, LegRotation(leg.Upper, leg.Hinge)});
  bones.LowerLeg = rig.Bones.Add(Prefix(side) + "LowerLeg", bones.UpperLeg,
                                 {hip + leg.Upper * Rig::UpperLegLength, LegRotation(leg.Lower, leg.Hinge)});
  bones.Foot = rig.Bones.Add(Prefix(side) + "Foot", bones.LowerLeg, {ankle});
}

void AddFaceAndHair(Rig& rig, Side side) {
  SideBones& bones = rig.Of[side];
  // The eye takes only the position, so its axes stay those of the model, while the lids take the
  // whole frame and close about the socket's own x axis.
  bones.Eye = rig.Bones.Add(Prefix(side) + "Eye", rig.Head, {EyeSocket(side).Position});
  bones.UpperLid = rig.Bones.Add(Prefix(side) + "UpperLid", rig.Head, EyeSocket(side));
  bones.LowerLid = rig.Bones.Add(Prefix(side) + "LowerLid", rig.Head, EyeSocket(side));
  bones.Brow = rig.Bones.Add(Prefix(side) + "Brow", rig.Head, {OnFace(SignOf(side) * BrowX, BrowY)});
  bones.MouthCorner = rig.Bones.Add(Prefix(side) + "MouthCorner", rig.Mouth,
                                    {OnFace(SignOf(side) * MouthHalfWidth, MouthCornerY)});

  // Hair weights are chosen by these heights, so the links must run downwards, with the second and
  // third at least 0.07 apart.
  constexpr std::array<Vector3, 4> Pigtail{{{0.112f, 1.262f, -0.058f},
                                            {0.158f, 1.195f, -0.078f},
                                            {0.172f, 1.11f, -0.09f},
                                            {0.152f, 1.01f, -0.096f}}};
  for (size_t link = 0; link < Pigtail.size(); ++link) {
    bones.Pigtail[link] =
        rig.Bones.Add(Prefix(side) + "Hair" + std::to_string(link + 1),
                      link == 0 ? rig.Head : bones.Pigtail[link - 1], {OnSide(side, Pigtail[link])});
  }
}

Rig MakeRig() {
  Rig rig{};
  Skeleton& bones = rig.Bones;
  rig.Root = bones.Add("SKLq_C_Root", Skeleton::NoParent, {});
  // This bone stands 0.55 in front of the model and is turned round to face it. Its index is not
  // kept, so it can be found only by name.
  bones.Add("SKLq_C_move_set", rig.Root, {{0, 0, 0.55f}, Euler(0, 180, 0)});
  rig.Hips = bones.Add("SKLq_C_Hips", rig.Root, {{0, 0.79f, 0}});
  rig.Spine = bones.Add("SKLq_C_Spine", rig.Hips, {{0, 0.89f, 0}});
  rig.Chest = bones.Add("SKLq_C_Chest", rig.Spine, {{0, 0.99f, 0}});
  rig.Neck = bones.Add("SKLq_C_Neck", rig.Chest, {{0, 1.155f, -0.005f}});
  rig.Head = bones.Add("SKLq_C_Head", rig.Neck, {{0, 1.225f, -0.005f}});
  rig.Mouth = bones.Add("SKLq_C_Mouth", rig.Head, {OnFace(0, MouthY)});
  rig.UpperLip = bones.Add("SKLq_C_UpperLip", rig.Mouth, {OnFace(0, MouthY)});
  rig.LowerLip = bones.Add("SKLq_C_LowerLip", rig.Mouth, {OnFace(0, MouthY)});
  for (const Side side : Sides) {
    AddFaceAndHair(rig, side);
    AddArm(rig, side);
    AddLeg(rig, side);
  }
  rig.FootLock = bones.Add("FootLock", Skeleton::NoParent, {});
  bones.Add("LookAtWeight", Skeleton::NoParent, {});
  return rig;
}

}  // namespace

const Rig& Rig::Get() {
  // The rig is built on the first call and lives until the program ends, so references to it stay
  // valid. Nothing that MakeRig calls may call Get, as entering this line again during the build
  // is undefined.
  static const Rig Shared = MakeRig();
  return Shared;
}

Quaternion ArmRotation(Side side, const Vector3& direction, const Vector3& hinge) {
  // On one side x points down the arm and on the other up it. An offset mirrored by OnSide is
  // flipped as well, and the two signs cancel.
  return AlignX(direction * SignOf(side), hinge * -SignOf(side));
}

Quaternion LegRotation(const Vector3& direction, const Vector3& hinge) { return AlignX(hinge, -direction); }

Quaternion HandRotation(Side side, const Vector3& fingers, const Vector3& palm) {
  return AlignX(fingers * SignOf(side), -palm);
}

}  // namespace media

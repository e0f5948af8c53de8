/*
 * Builds two sets of face clips: whole expressions with blinks, and mouth shapes for speech. Both
 * go through ApplyMouth, which slides the lips and corners over the face; ApplyFace adds the lids
 * and brows. A mouth shape lists only the bones of the mouth as its targets, so it holds no keys
 * for the eyes or brows.
 */
#include "media/models/character/face.h"
#include "media/models/motions/motions.h"

namespace media {
namespace {

struct MouthPose {
  float Open = 0;   ///< 1 is wide open.
  float Width = 1;  ///< A multiple of the width at rest.
  float Smile = 0;  ///< Negative turns the corners down.
};

struct FacePose {
  float Lids = 0;    ///< 1 is shut, negative is wide-eyed.
  float Squint = 0;  ///< Raises only the lower lids.
  float BrowLift = 0;
  float Worry = 0;  ///< Raises the inner ends of the brows; negative frowns.
  MouthPose Mouth;
};

/// Moves a bone of the face so that it slides over the skin.
void Slide(Posture& posture, int bone, const Vector2& offset) {
  const Vector3 rest = Rig::Get().Bones.Rest(bone).Position;
  // OnFace supplies the depth for the shifted x and y, so a bone that moves sideways also follows
  // the curve of the face. Only the difference from rest is added to the local position.
  posture.Local(bone).Position += OnFace(rest.x + offset.x, rest.y + offset.y) - rest;
}

void ApplyMouth(const MouthPose& pose, Posture& posture) {
  const Rig& rig = Rig::Get();
  Slide(posture, rig.UpperLip, {0, 0.0055f * pose.Open - 0.001f * pose.Smile});
  Slide(posture, rig.LowerLip, {0, -0.011f * pose.Open - 0.001f * pose.Smile});
  for (const Side side : Sides) {
    // The width is measured against 1, so 1.3 moves each corner outwards by 0.3 of MouthHalfWidth.
    // Opening draws the corners down a little: with Open 0.9 and Smile 1 they rise by 0.0022
    // instead of 0.004.
    Slide(posture, rig.Of[side].MouthCorner,
          {SignOf(side) * MouthHalfWidth * (pose.Width - 1), 0.004f * pose.Smile - 0.002f * pose.Open});
  }
}

void ApplyFace(const FacePose& pose, Posture& posture) {
  ApplyMouth(pose.Mouth, posture);
  for (const Side side : Sides) {
    const SideBones& bones = Rig::Get().Of[side];
    posture.Turn(bones.UpperLid, {27 * pose.Lids, 0, 0});
    // Squaring makes the lower lid lag behind the upper: at Lids 0.36 the upper turns by 9.7
    // degrees and the lower by only 2.3. It also keeps a wide-eyed, negative value from pulling
    // the lower lid down.
    posture.Turn(bones.LowerLid, {-18 * std::max({pose.Lids * pose.Lids, pose.Squint}), 0, 0});
    Slide(posture, bones.Brow, {0, 0.006f * pose.BrowLift});
    posture.Turn(bones.Brow, {0, 0, -SignOf(side) * 16 * pose.Worry});
  }
}

ClipTargets MouthBones() {
  const Rig& rig = Rig::Get();
  return {.Moved = {rig.UpperLip, rig.LowerLip, rig.Of[Left].MouthCorner, rig.Of[Right].MouthCorner}};
}

/// A loop of the expression, with a few blinks at uneven intervals.
void AddExpression(ModelFile& file, const std::string& name, const FacePose& pose) {
  ClipTargets targets = MouthBones();
  for (const SideBones& side : Rig::Get().Of) {
    targets.Turned.insert(targets.Turned.end(), {side.UpperLid, side.LowerLid, side.Brow});
    // The brow is in both lists because ApplyFace slides it as well as turning it.
    targets.Moved.push_back(side.Brow);
  }
  file.AddClip("Face" + name, 9, targets, [&](float time, Posture& posture) {
    FacePose now = pose;
    for (const float blink : {2.1f, 5.4f, 5.8f, 8.5f}) {
      // The lids close during the 0.07 s before each mark, stay shut for 0.03 s and are open again
      // 0.15 s after it. The last blink is over at 8.65 s, so the loop of 9 s starts and ends on
      // the plain expression. Starting from the pose's own value, a face with Lids at 1 stays shut
      // throughout.
      now.Lids = Lerp(now.Lids, 1, Ramp(-0.07f, 0, time - blink) * Ramp(0.15f, 0.03f, time - blink));
    }
    ApplyFace(now, posture);
  });
}

void AddMouthShape(ModelFile& file, const std::string& name, const MouthPose& pose) {
  file.AddClip("Lip" + name, 1, MouthBones(), [&](float, Posture& posture) { ApplyMouth(pose, posture); });
}

}  // namespace

void AddExpressions(ModelFile& file) {
  AddExpression(file, "Idle", {});
  AddExpression(file, "Smile",
                {.Lids = 0.08f, .Squint = 0.35f, .BrowLift = 0.4f, .Mouth = {0.4f, 1.25f, 0.7f}});
  AddExpression(file, "Joy", {.Lids = 1, .BrowLift = 0.6f, .Mouth = {0.9f, 1.3f, 1}});
  AddExpression(file, "Sad", {.Lids = 0.36f, .Worry = 1, .Mouth = {0, 0.8f, -1.3f}});
  AddExpression(file, "Surprise", {.Lids = -0.12f, .BrowLift = 1, .Worry = 0.3f, .Mouth = {0.8f, 0.6f, -1}});
  AddExpression(file, "Resolve",
                {.Lids = 0.18f, .Squint = 0.2f, .BrowLift = -0.7f, .Worry = -1, .Mouth = {0, 0.85f, -0.9f}});

  AddMouthShape(file, "Rest", {});
  const std::pair<std::string, MouthPose> vowels[] = {{"A", {1.2f, 1.05f, -0.2f}},
                                                      {"I", {0.35f, 1.35f, 0}},
                                                      {"U", {0.5f, 0.5f, -0.9f}},
                                                      {"E", {0.7f, 1.25f, -0.1f}},
                                                      {"O", {1.05f, 0.68f, -0.9f}}};
  for (const auto& [name, pose] : vowels) {
    AddMouthShape(file, name, pose);
    // Halfway between the vowel and the mouth at rest. Width rests at 1, not 0, so it is averaged
    // with 1: U goes from 0.5 to 0.75, while its Open goes from 0.5 to 0.25.
    AddMouthShape(file, "Small" + name, {pose.Open / 2, (pose.Width + 1) / 2, pose.Smile / 2});
  }
}

}  // namespace media

/*
 * Turns body poses that depend on time into animation clips and writes them all to one model file.
 * A clip takes its bones from WholeBody and its keys from a pose function, which AddBodyClip
 * evaluates at the time it is given and applies to a posture. MakeMotions owns the file, hands it
 * to one group of clips after another and saves it last, since a clip has to be in the file before
 * it is written.
 */
#include "media/models/motions/motions.h"

#include "media/models/models.h"

namespace media {
namespace {

/// The eyes are keyed too, though they never move: the gaze and the jitter need them reset every frame.
ClipTargets WholeBody() {
  const Rig& rig = Rig::Get();
  ClipTargets targets{.Turned = {rig.Root, rig.Hips, rig.Spine, rig.Chest, rig.Neck, rig.Head, rig.FootLock},
                      .Moved = {rig.Root, rig.Hips, rig.FootLock}};
  for (const SideBones& side : rig.Of) {
    const HandBones& hand = side.Hand;
    // The grips are moved as well as turned, unlike the other bones of a side.
    targets.Moved.push_back(side.Grip);
    targets.Turned.insert(targets.Turned.end(),
                          {side.Eye, side.Shoulder, side.UpperArm, side.LowerArm, hand.Wrist, hand.Thumb,
                           hand.Index[0], hand.Index[1], hand.Fingers[0], hand.Fingers[1], side.Grip,
                           side.UpperLeg, side.LowerLeg, side.Foot});
  }
  return targets;
}

}  // namespace

void AddBodyClip(ModelFile& file, std::string name, float duration,
                 const std::function<BodyPose(float)>& pose) {
  file.AddClip(std::move(name), duration, WholeBody(),
               [&](float time, Posture& posture) { Apply(pose(time), posture); });
}

void AddBreathingClip(ModelFile& file, std::string name, const BodyPose& pose) {
  constexpr float Duration = 6.4f;
  AddBodyClip(file, std::move(name), Duration, [&](float time) {
    // Sway makes one cycle and breath two, so both are back at zero at 6.4 s and the loop closes.
    // At 0.8 s breath peaks at 1 while sway is at 0.71.
    const float sway = Sin(360 * time / Duration), breath = Sin(720 * time / Duration);
    BodyPose now = pose;
    now.Hips += Vector3(0.012f * sway, 0.0015f * breath, 0);
    now.HipsTurn.z += 1.6f * sway;
    now.ChestTurn += Vector3(-1.2f * breath, 1.5f * sway, -1.8f * sway);
    now.HeadTurn += Vector3(0.8f * breath, 0, -2 * sway);
    for (const Side side : Sides)
      now.Arms[side].Wrist += Vector3(0.007f * sway * SignOf(side), 0.003f * breath, 0);
    return now;
  });
}

void MakeMotions(const std::filesystem::path& folder) {
  ModelFile file(Rig::Get().Bones);
  AddBreathingClip(file, "Idle", {});
  AddLocomotion(file);
  AddDialogue(file);
  AddGestures(file);
  AddBattle(file);
  AddShogi(file);
  AddExpressions(file);
  file.Save(folder / "Motions.glb");
}

}  // namespace media

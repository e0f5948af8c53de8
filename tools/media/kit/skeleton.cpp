/*
 * Converts between model space, in which rest frames are kept, and the parent's space, in which
 * postures are kept, and solves a two-bone limb. World multiplies up the chain of parents, so
 * moving a bone carries its descendants along.
 */
#include "media/kit/skeleton.h"

namespace media {

int Skeleton::Add(std::string name, int parent, const Frame& rest) {
  Bones_.push_back({std::move(name), parent, rest});
  return static_cast<int>(Bones_.size()) - 1;
}

Frame Skeleton::LocalRest(int bone) const {
  const int parent = Bones_[bone].Parent;
  return parent == NoParent ? Rest(bone) : Rest(parent).Inverse() * Rest(bone);
}

Posture::Posture(const Skeleton& skeleton) : Skeleton_(skeleton) {
  for (size_t bone = 0; bone < skeleton.Bones().size(); ++bone) {
    Local_.push_back(skeleton.LocalRest(static_cast<int>(bone)));
  }
}

Frame Posture::World(int bone) const {
  return bone == Skeleton::NoParent ? Frame{} : World(Skeleton_.Bones()[bone].Parent) * Local_[bone];
}

void Posture::SetWorldRotation(int bone, const Quaternion& rotation) {
  // Uses the parent's present frame, so set parents before their children.
  Local_[bone].Rotation = World(Skeleton_.Bones()[bone].Parent).Inverse().Rotation * rotation;
}

Limb BendLimb(const Vector3& reach, float upper_length, float lower_length, const Vector3& pole) {
  const float distance = std::clamp(Length(reach), std::abs(upper_length - lower_length) + 0.01f,
                                    (upper_length + lower_length) * 0.999f);
  const Vector3 along = Normalized(reach);
  const Vector3 out = Normalized(pole - along * Dot(pole, along));
  // Law of cosines: lengths 3 and 4 over a distance of 5 give a run of 1.8 and put the joint 2.4
  // off the line.
  const float run = (Square(upper_length) - Square(lower_length) + Square(distance)) / (2 * distance);
  const Vector3 joint = along * run + out * std::sqrt(std::max(0.0f, Square(upper_length) - Square(run)));
  return {Normalized(joint), Normalized(along * distance - joint), Cross(out, along)};
}

}  // namespace media

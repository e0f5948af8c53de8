#pragma once

#include <string>
#include <vector>

#include "media/kit/geometry.h"

namespace media {

/// The named nodes of a model, parents first. Any of them can serve as a bone.
class Skeleton {
 public:
  static constexpr int NoParent = -1;

  struct Bone {
    std::string Name;
    int Parent = NoParent;
    Frame Rest;  ///< In the model's space.
  };

  /// Returns the new bone's number.
  int Add(std::string name, int parent, const Frame& rest);

  const std::vector<Bone>& Bones() const { return Bones_; }
  const Frame& Rest(int bone) const { return Bones_[bone].Rest; }
  /// The rest frame relative to the parent's.
  Frame LocalRest(int bone) const;

 private:
  std::vector<Bone> Bones_;
};

/// A skeleton at one moment of a clip. It begins at rest, and must not outlive the skeleton.
class Posture {
 public:
  explicit Posture(const Skeleton& skeleton);

  Frame& Local(int bone) { return Local_[bone]; }
  /// The bone's frame in the model's space.
  Frame World(int bone) const;
  void SetWorldRotation(int bone, const Quaternion& rotation);
  /// Turns a bone further about its own axes.
  void Turn(int bone, const Vector3& euler) { Local_[bone].Rotation *= Euler(euler); }

 private:
  const Skeleton& Skeleton_;
  std::vector<Frame> Local_;
};

/// The unit directions of a bent arm or leg.
struct Limb {
  Vector3 Upper;
  Vector3 Lower;
  Vector3 Hinge;  ///< Turning `Upper` about this by a positive angle gives `Lower`.
};

/// Bends two bones so that they span `reach`, with the joint towards `pole`. A target that is too
/// far away leaves the limb pointing at it, not quite straight.
Limb BendLimb(const Vector3& reach, float upper_length, float lower_length, const Vector3& pole);

}  // namespace media

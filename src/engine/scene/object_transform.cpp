// An object's place in space. World values are worked out when they are asked for.
#include "engine/scene/object.h"

namespace engine {

void Object::MarkStale() {
  // Resolving an object resolves its ancestors first, so nothing fresh ever sits below a stale
  // object. Moved relies on that to skip subtrees.
  IsStale_ = true;
  for (Object* child : Children_) child->Moved();
}

void Object::Resolve() const {
  if (Parent_) {
    const WorldTransform& parent = Parent_->Resolved();
    // Scale, then rotation, then offset: with no rotation, local 3 under a parent at 10 with scale
    // 2 lands at 16.
    World_.Position = parent.Position + parent.Rotation * (parent.Scale * LocalPosition_);
    World_.Rotation = parent.Rotation * LocalRotation_;
    World_.Scale = parent.Scale * LocalScale_;
  } else {
    // The old version is carried over, so that the count below goes on instead of starting again.
    World_ = {LocalPosition_, LocalRotation_, LocalScale_, World_.Version};
  }
  ++World_.Version;
  IsStale_ = false;
}

void Object::SetPosition(Vector3 position) {
  SetLocalPosition(Parent_ ? Parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quaternion rotation) {
  SetLocalRotation(Normalized(Parent_ ? Inverse(Parent_->Rotation()) * rotation : rotation));
}

void Object::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vector3 point, Vector3 up) {
  const Vector3 direction = point - Position();
  if (!IsZero(direction)) SetRotation(LookRotation(direction, up));
}

Vector3 Object::InverseTransformVector(Vector3 vector) const {
  const Vector3 scale = LossyScale();
  // Undoes the rotation before the scale, the reverse of TransformVector.
  Vector3 local = InverseTransformDirection(vector);
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
  return local;
}

}  // namespace engine

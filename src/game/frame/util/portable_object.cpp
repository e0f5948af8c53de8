/*
 * Lends a prop to another parent and later gives it back. Attach() saves the parent, local pose
 * and kinematic flag before it changes them, and DetachInternal() is the one place that undoes
 * this. Detach() calls it directly for a return to the old pose, but for a release in place it
 * only stores the request, which OnUpdate() then carries out.
 */
#include "game/frame/util/portable_object.h"

namespace game {

void PortableObject::Describe(engine::Fields<PortableObject>& fields) {
  fields.Add("_Rigidbody", &PortableObject::Rigidbody_);
}

void PortableObject::Attach(Ref<Object> parent, Vector3 offset_pos, Quaternion offset_rot) {
  // A second run would overwrite the saved parent, pose and flag with those of the carried prop.
  if (IsAttached_) return;
  Object& prop = Owner();
  OriginalParent_ = prop.Parent();
  OriginalLocalPos_ = prop.LocalPosition();
  OriginalLocalRot_ = prop.LocalRotation();

  // Keeping the world pose matters here for the scale alone, since position and rotation are
  // overwritten straight after.
  prop.SetParent(parent.Get(), engine::Keep::WorldPose);
  prop.SetLocalPosition(offset_pos);
  prop.SetLocalRotation(offset_rot);
  if (Rigidbody_) {
    BackupIsKinematic_ = Rigidbody_->IsKinematic();
    Rigidbody_->SetKinematic(true);
  }
  IsAttached_ = true;
}

void PortableObject::Detach(bool world_position_stays, Ref<Object> new_transform,
                            RigidbodyOperation operation) {
  if (!IsAttached_) return;
  if (!world_position_stays) return DetachInternal(false, new_transform, operation);
  // Another such call before the update replaces the stored target and operation.
  NewTransformOnDetach_ = new_transform;
  RigidbodyOperationOnDetach_ = operation;
  RequestDetach_ = true;
}

void PortableObject::OnUpdate() {
  if (RequestDetach_) DetachInternal(true, NewTransformOnDetach_, RigidbodyOperationOnDetach_);
}

void PortableObject::DetachInternal(bool world_position_stays, Ref<Object> new_transform,
                                    RigidbodyOperation operation) {
  RequestDetach_ = false;  // a pending release would tear off a prop that has been put back or taken up again
  Object& prop = Owner();
  Object* const parent = new_transform ? new_transform.Get() : OriginalParent_.Get();
  prop.SetParent(parent, world_position_stays ? engine::Keep::WorldPose : engine::Keep::LocalPose);
  if (!world_position_stays) {
    prop.SetLocalPosition(OriginalLocalPos_);
    prop.SetLocalRotation(OriginalLocalRot_);
  }
  if (Rigidbody_) {
    Rigidbody_->SetKinematic(operation == RigidbodyOperation::None
                                 ? BackupIsKinematic_
                                 : operation == RigidbodyOperation::KinematicOn);
  }
  IsAttached_ = false;
}

}  // namespace game

#pragma once

#include "engine/physics/rigidbody.h"
#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

/// A prop that can be carried: parented to a bone, kinematic meanwhile, and released again.
class PortableObject : public engine::Component {
 public:
  /// What a release does to the rigid body. None gives it back the kinematic flag that it had.
  enum class RigidbodyOperation { None, KinematicOn, KinematicOff };

  static void Describe(engine::Fields<PortableObject>& fields);

  /// Also while a release is pending.
  bool IsAttached() const { return IsAttached_; }

  /// Ignored while attached. The prop keeps its size in the world.
  void Attach(Ref<Object> parent, Vector3 offset_pos, Quaternion offset_rot);
  /// Releases it under `new_transform`, or else under its old parent: where it then is, in its next update,
  /// or at once at its old local pose. Ignored while not attached.
  void Detach(bool world_position_stays, Ref<Object> new_transform = nullptr,
              RigidbodyOperation operation = RigidbodyOperation::None);

 private:
  void OnUpdate() override;
  int UpdatePriority() const override { return UpdateOrder::PortableObject; }
  void DetachInternal(bool world_position_stays, Ref<Object> new_transform, RigidbodyOperation operation);

  Ref<engine::Rigidbody> Rigidbody_;
  Ref<Object> OriginalParent_;
  Vector3 OriginalLocalPos_;
  Quaternion OriginalLocalRot_;
  bool BackupIsKinematic_ = false;
  bool IsAttached_ = false;

  bool RequestDetach_ = false;
  Ref<Object> NewTransformOnDetach_;
  RigidbodyOperation RigidbodyOperationOnDetach_ = RigidbodyOperation::None;
};

}  // namespace game

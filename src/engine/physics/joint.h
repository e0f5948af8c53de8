#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

/// Ties the Rigidbody of its object to another one, or to the world, in the way they stand when it starts.
/// It holds nothing while the other body is inactive or gone.
class Joint : public Component {
 public:
  static void Describe(Fields<Joint>& fields);

  Ref<Rigidbody> ConnectedBody() const { return ConnectedBody_; }
  /// Ties it anew, in the way the two stand now.
  void SetConnectedBody(Ref<Rigidbody> body);

 protected:
  Vector3 Axis_ = Axis::Right;

 private:
  friend class SolverJoint;

  void OnEnable() override;
  void OnStart() override { Tie(); }
  void OnDisable() override;
  void Tie();

  /// The frames have the anchor as their origin and the joint's axis as z.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                            const btTransform& own_frame,
                                                            const btTransform& other_frame) const = 0;

  Ref<Rigidbody> ConnectedBody_;
  Vector3 Anchor_;
  std::optional<Vector3> ConnectedAnchor_;

  Pose OwnFrame_;    // from the object's origin, unscaled
  Pose OtherFrame_;  // likewise on the connected object, or in the world
  uint32_t TieCount_ = 0;
};

/// Allows no movement.
class FixedJoint : public Joint {
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                    const btTransform& own_frame,
                                                    const btTransform& other_frame) const override;
};

/// Allows every turn about the anchor: the link of a chain or a rope.
class BallJoint : public Joint {
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                    const btTransform& own_frame,
                                                    const btTransform& other_frame) const override;
};

/// Allows a turn about one axis through the anchor.
class HingeJoint : public Joint {
 public:
  static void Describe(Fields<HingeJoint>& fields);

 private:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                    const btTransform& own_frame,
                                                    const btTransform& other_frame) const override;

  std::optional<Vector2> Limits_;
};

}  // namespace engine

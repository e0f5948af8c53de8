/*
 * Records how a joint's two sides stand to each other and makes the matching Bullet constraint.
 * Tie() runs at the start and again whenever the connected body is set; it stores the anchor frame
 * as seen from each side. The physics world holds the joint while it is enabled. Each kind of
 * joint differs only in the constraint it builds from those two frames.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Undoes position and rotation but not scale, so lengths stay in world units: on an object scaled
// by 2, an anchor at x = 1 gives a frame 2 from the origin.
Pose SeenFrom(const Object& object, const Pose& pose) {
  return {object.InverseTransformDirection(pose.Position - object.Position()),
          Inverse(object.Rotation()) * pose.Rotation};
}

}  // namespace

void Joint::Describe(Fields<Joint>& fields) {
  fields.Add("connectedBody", &Joint::ConnectedBody_).Note("none ties it to the world");
  fields.Add("anchor", &Joint::Anchor_);
  fields.Add("connectedAnchor", &Joint::ConnectedAnchor_)
      .Note("in the connected object's space; without it, wherever the anchor is at the start");
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
  ConnectedBody_ = body;
  Tie();
}

void Joint::OnEnable() { Global<PhysicsWorld>().Add(*this); }
void Joint::OnDisable() { Global<PhysicsWorld>().Remove(*this); }

void Joint::Tie() {
  Pose frame{Owner().TransformPoint(Anchor_), Owner().Rotation() * FromToRotation(Axis::Forward, Axis_)};
  // Must be taken before the connected anchor overwrites the frame's position below.
  OwnFrame_ = SeenFrom(Owner(), frame);
  const Object* other = ConnectedBody_ ? &ConnectedBody_->Owner() : nullptr;
  // Only the position changes. The rotation stays shared, so the present angle between the two
  // counts as the rest pose.
  if (ConnectedAnchor_) frame.Position = other ? other->TransformPoint(*ConnectedAnchor_) : *ConnectedAnchor_;
  OtherFrame_ = other ? SeenFrom(*other, frame) : frame;
  // Counts rather than flags, so a new tie to the same body still differs from the last.
  ++TieCount_;
}

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& own_frame,
                                                              const btTransform& other_frame) const {
  return std::make_unique<btFixedConstraint>(own, other, own_frame, other_frame);
}

std::unique_ptr<btTypedConstraint> BallJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                             const btTransform& own_frame,
                                                             const btTransform& other_frame) const {
  // Only the origins are passed on, which leaves every rotation free.
  return std::make_unique<btPoint2PointConstraint>(own, other, own_frame.getOrigin(),
                                                   other_frame.getOrigin());
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
  fields.Inherit<Joint>();
  fields.Add("axis", &HingeJoint::Axis_);
  fields.Add("limits", &HingeJoint::Limits_).Note("[least, most] degrees from the pose at the start");
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& own_frame,
                                                              const btTransform& other_frame) const {
  auto hinge = std::make_unique<btHingeConstraint>(own, other, own_frame, other_frame);
  // Bullet takes radians: [-90, 90] becomes about [-1.57, 1.57]. Without limits the hinge turns
  // all the way round.
  if (Limits_) hinge->setLimit(Limits_->x * DegToRad, Limits_->y * DegToRad);
  return hinge;
}

}  // namespace engine

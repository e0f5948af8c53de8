/*
 * Registers a joint with the FlatWorld while it is enabled and fixes its second anchor at the
 * start.
 */
#include "engine/physics/flat/joint_2d.h"

#include "engine/physics/flat/flat_world.h"

namespace engine {

void Joint2D::Describe(Fields<Joint2D>& fields) {
  fields.Add("connectedBody", &Joint2D::ConnectedBody_).Note("none pins it to the world");
  fields.Add("anchor", &Joint2D::Anchor_);
}

void Joint2D::OnEnable() { Global<FlatWorld>().Add(*this); }

void Joint2D::OnStart() {
  const Vector3 pin = Owner().TransformPoint(Vector3(Anchor_, 0));
  // Until this is set, FlatWorld makes no solver joint for the pin.
  OtherAnchor_ = ConnectedBody_ ? ConnectedBody_->Owner().InverseTransformPoint(pin) : pin;
}

void Joint2D::OnDisable() { Global<FlatWorld>().Remove(*this); }

}  // namespace engine

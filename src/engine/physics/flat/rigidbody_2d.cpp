#include "engine/physics/flat/rigidbody_2d.h"

#include "engine/physics/flat/flat_world.h"

namespace engine {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
  fields.Add("mass", &Rigidbody2D::Mass_).Range(1e-4f, 1e6f);
  fields.Add("drag", &Rigidbody2D::Drag_).Range(0, Infinity);
  fields.Add("angularDrag", &Rigidbody2D::AngularDrag_).Range(0, Infinity);
  fields.Add("gravityScale", &Rigidbody2D::GravityScale_);
  fields.Add("isKinematic", &Rigidbody2D::IsKinematic_);
  fields.Add("simulated", &Rigidbody2D::Simulated_);
  fields.Add("constraints", &Rigidbody2D::Constraints_);
}

void Rigidbody2D::OnEnable() { Global<FlatWorld>().Refresh(Owner()); }
void Rigidbody2D::OnDisable() { Global<FlatWorld>().Refresh(Owner()); }

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Add("offset", &Collider2D::Offset_);
  fields.Add("friction", &Collider2D::Friction_).Range(0, 10);
}

void Collider2D::OnEnable() { Global<FlatWorld>().Refresh(Owner()); }
void Collider2D::OnDisable() { Global<FlatWorld>().Refresh(Owner()); }

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
  fields.Inherit<Collider2D>();
  fields.Add("size", &BoxCollider2D::Size_);
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
  fields.Inherit<Collider2D>();
  fields.Add("radius", &CircleCollider2D::Radius_).Range(0, Infinity);
}

void Joint2D::Describe(Fields<Joint2D>& fields) {
  fields.Add("connectedBody", &Joint2D::ConnectedBody_).Note("none pins it to the world");
  fields.Add("anchor", &Joint2D::Anchor_);
}

void Joint2D::OnEnable() { Global<FlatWorld>().Add(*this); }

void Joint2D::OnStart() {
  const Vector3 pin = Owner().TransformPoint(Vector3(Anchor_, 0));
  OtherAnchor_ = ConnectedBody_ ? ConnectedBody_->Owner().InverseTransformPoint(pin) : pin;
}

void Joint2D::OnDisable() { Global<FlatWorld>().Remove(*this); }

}  // namespace engine

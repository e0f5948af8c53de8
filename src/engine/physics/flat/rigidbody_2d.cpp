/*
 * Lists the fields of a flat body that content can set, and asks the flat world to refresh the
 * owner whenever the component is switched on or off.
 */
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

// Both directions make the same call: the world learns which object changed, not how.
void Rigidbody2D::OnEnable() { Global<FlatWorld>().Refresh(Owner()); }
void Rigidbody2D::OnDisable() { Global<FlatWorld>().Refresh(Owner()); }

}  // namespace engine

/*
 * Lists the flat colliders' settings as fields and reports each switch on or off to the FlatWorld.
 */
#include "engine/physics/flat/collider_2d.h"

#include "engine/physics/flat/flat_world.h"

namespace engine {

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Add("offset", &Collider2D::Offset_);
  fields.Add("friction", &Collider2D::Friction_).Range(0, 10);
}

// Refresh serves both directions, because a stale body reads its object's enabled components
// afresh in the next step.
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

}  // namespace engine

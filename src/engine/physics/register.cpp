/*
 * Adds the component types of physics to a registry: colliders, bodies and joints, their flat
 * counterparts, and cloth. Joint itself is absent because it is abstract; only its concrete kinds
 * can be created.
 */
#include "engine/physics/register.h"

#include "engine/physics/cloth/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/flat/collider_2d.h"
#include "engine/physics/flat/joint_2d.h"
#include "engine/physics/flat/rigidbody_2d.h"
#include "engine/physics/joint.h"
#include "engine/scene/registry.h"

namespace engine::physics {

void Register(Registry& registry) {
  registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
  registry.Add<Rigidbody, FixedJoint, BallJoint, HingeJoint>();
  registry.Add<Rigidbody2D, BoxCollider2D, CircleCollider2D, Joint2D>();
  registry.Add<Cloth>();
}

}  // namespace engine::physics

#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/prelude.h"

namespace game {

namespace PhysicsUtils {

/// Gives `hit_info` the nearest hit, or clears it. It allocates nothing.
inline bool RaycastNonAlloc(
    Vector3 origin, Vector3 direction, engine::RaycastHit& hit_info, float max_distance,
    engine::LayerMask layer_mask,
    engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal) {
  const auto hit = engine::Physics::Raycast(origin, direction, max_distance, layer_mask, triggers);
  hit_info = hit.value_or(engine::RaycastHit{});
  return hit.has_value();
}

}  // namespace PhysicsUtils

namespace RigidbodyExtension {

/// Brings the body to rest.
inline void Reset(engine::Rigidbody& body, bool reset_center_of_mass = false,
                  bool reset_inertia_tensor = false) {
  body.SetVelocity({});
  body.SetAngularVelocity({});
  if (reset_center_of_mass) body.ResetCenterOfMass();
  if (reset_inertia_tensor) body.ResetInertiaTensor();
}

}  // namespace RigidbodyExtension

}  // namespace game

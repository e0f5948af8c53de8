#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

/// Whether a ray stops at trigger colliders. The general setting is that it does.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Ref<engine::Collider> Collider;
  Vector3 Point;
  Vector3 Normal;
  float Distance = 0;
};

namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

/// The nearest hit on an enabled collider of `layers`; of equally near ones, the collider enabled first.
/// It sees every transform as it is now, and misses a collider that holds `origin`.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance, LayerMask layers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// Lets `layer` bump into the layers of `others` only. Like the layers' names, this is declared once, at
/// start-up.
void LimitCollisions(int32_t layer, LayerMask others);
/// Every layer whose colliders bump into those of `layer`.
LayerMask CollidingLayers(int32_t layer);
inline bool LayersCollide(int32_t a, int32_t b) { return CollidingLayers(a).Contains(b); }

}  // namespace Physics

}  // namespace engine

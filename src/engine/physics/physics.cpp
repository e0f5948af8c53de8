/*
 * Finds the nearest collider along a ray, and keeps the table of layers that pass through each
 * other. The ray walks the physics world's enabled colliders, dropping them by layer, trigger
 * setting and a rough sphere test before the exact shape test. It goes by the caller's layer mask
 * alone; the table does not affect it.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

constexpr int32_t LayerCount = 32;

/// For each layer, the bits of the layers that it passes through. Symmetric.
std::array<uint32_t, LayerCount> Ignored;

/// A quick and generous test: whether the ray comes near the sphere round a box.
bool MayReach(const Bounds& box, const Vector3& origin, const Vector3& direction, float max_distance) {
  const Vector3 offset = box.Center - origin;
  // The vector from the ray's nearest point to the centre; clamping keeps that point between the
  // ray's two ends.
  const Vector3 miss = offset - direction * Clamp(Dot(offset, direction), 0, max_distance);
  // The sphere passes through the box's corners: extents (1, 2, 2) give radius 3. The extra 1%
  // keeps rounding from rejecting a grazing hit.
  return SqrLength(miss) <= SqrLength(box.Extents) * 1.01f;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance, LayerMask layers,
                                  QueryTriggerInteraction triggers) {
  direction = Normalized(direction);
  if (IsZero(direction)) return std::nullopt;

  std::optional<RaycastHit> nearest;
  for (Collider* collider : Global<PhysicsWorld>().Colliders()) {
    if (!layers.Contains(collider->Owner().Layer())) continue;
    if (collider->IsTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
    if (!MayReach(collider->GetBounds(), origin, direction, max_distance)) continue;

    const auto contact = collider->WorldShape().Raycast(origin, direction, max_distance);
    if (!contact || (nearest && contact->Distance >= nearest->Distance)) continue;
    // Shortening the ray lets MayReach drop colliders that lie wholly behind this hit.
    max_distance = contact->Distance;
    nearest =
        RaycastHit{collider, origin + direction * contact->Distance, contact->Normal, contact->Distance};
  }
  return nearest;
}

void LimitCollisions(int32_t layer, LayerMask others) {
  if (layer < 0 || layer >= LayerCount) return;
  for (int32_t other = 0; other < LayerCount; ++other) {
    if (others.Contains(other)) continue;
    // Both rows are written to keep the table symmetric. Bits are only ever set, so a later call
    // cannot let a pair collide again.
    Ignored[layer] |= 1u << other;
    Ignored[other] |= 1u << layer;
  }
}

LayerMask CollidingLayers(int32_t layer) {
  return layer >= 0 && layer < LayerCount ? LayerMask{static_cast<int32_t>(~Ignored[layer])} : LayerMask{};
}

}  // namespace engine::Physics

/*
 * Works out ray hits, bounds and triangles for boxes, capsules and scaled meshes. Raycast turns
 * the ray into the shape's own axes, runs the test for its kind there, and turns the normal back;
 * since only rotation and translation are undone, distances stay valid in the world. The tests
 * report entry from outside only. Bounds and triangles are likewise worked out locally before they
 * are placed.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/physics/collision_mesh.h"

// The ray tests are worked out exactly: a mirror needs the true normal, which an iterative test only nears.

namespace engine {
namespace {

using Contact = std::optional<RayContact>;

// Cuts the ray with the three pairs of faces. It is inside the box between the last entry and the
// first exit, and the face of the last entry gives the normal.
Contact RaycastBox(const Vector3& half, const Vector3& origin, const Vector3& direction) {
  RayContact entry{.Distance = -Infinity};
  float exit = Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it either misses outright or is not
    // limited by this axis.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1.0f : 1.0f;
    exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
    // With half 1, origin -3 and direction 1 on an axis, side is -1: entry is at (-1 + 3) / 1 = 2
    // and exit at (1 + 3) / 1 = 4.
    if (const float distance = (side * half[axis] - origin[axis]) / direction[axis];
        distance > entry.Distance) {
      entry = {distance, Vector3(0)};
      entry.Normal[axis] = side;
    }
  }
  // An entry at or below zero means that the ray starts inside, on the surface or past the box.
  return entry.Distance > 0 && entry.Distance <= exit ? Contact(entry) : std::nullopt;
}

/// How many times `step` fits before `offset` first comes within `radius` of zero; infinity if it never does.
float DistanceToRadius(const Vector3& offset, const Vector3& step, float radius) {
  // Solves a·t² + 2b·t + c = 0 for the smaller root. Offset (-5, 0, 0), step (1, 0, 0) and radius
  // 1 give a = 1, b = -5, discriminant 25 - 24 = 1 and t = 4.
  const float a = Dot(step, step);
  const float b = Dot(offset, step);
  const float discriminant = b * b - a * (Dot(offset, offset) - radius * radius);
  if (a < 1e-12f || discriminant < 0) return Infinity;
  const float distance = (-b - std::sqrt(discriminant)) / a;
  return distance > 0 ? distance : Infinity;
}

Contact RaycastCapsule(float radius, float half_span, const Vector3& origin, const Vector3& direction) {
  // The vector to a point from the nearest point of the capsule's core segment; its length tells
  // inside from outside, and its direction is the surface normal.
  const auto from_axis = [&](const Vector3& point) {
    return point - Vector3(0, std::clamp(point.y, -half_span, half_span), 0);
  };
  if (Length(from_axis(origin)) <= radius) return std::nullopt;

  const Vector3 flatten(1, 0, 1);
  // Dropping y turns the side into a circle test. The result still counts in steps of the full
  // direction, so it compares directly with the cap distances.
  float distance = DistanceToRadius(origin * flatten, direction * flatten, radius);
  // The circle test sees an endless cylinder; a hit beyond the core segment is left to the caps.
  if (std::isfinite(distance) && std::abs(origin.y + direction.y * distance) > half_span) distance = Infinity;
  for (const float cap : {-half_span, half_span}) {
    distance = std::min(distance, DistanceToRadius(origin - Vector3(0, cap, 0), direction, radius));
  }
  if (!std::isfinite(distance)) return std::nullopt;
  return RayContact{distance, Normalized(from_axis(origin + direction * distance))};
}

Contact RaycastMesh(const CollisionMesh& mesh, const Vector3& scale, const Vector3& origin,
                    const Vector3& direction, float max_distance) {
  // The ray is divided by the scale below, so a flat mesh cannot be tested.
  if (scale.x * scale.y * scale.z == 0) return std::nullopt;
  // Nothing lies beyond the far side of the mesh, and the search needs a ray with an end.
  const Bounds& box = mesh.LocalBounds();
  const float reach =
      std::min(max_distance, Length(origin - box.Center * scale) + Length(box.Extents * scale) + 1);
  // Dividing both ends by the scale moves the ray into the mesh's unscaled space. Fractions along
  // it survive this, lengths do not, which is why the result is multiplied by reach.
  Contact contact = mesh.FirstFace(origin / scale, (origin + direction * reach) / scale);
  // Normals divide by the scale where points multiply: stretching x by 2 tilts a slope's normal
  // (1, 1, 0) towards (0.5, 1, 0).
  if (contact) *contact = {contact->Distance * reach, Normalized(contact->Normal / scale)};
  return contact;
}

/// Appends an upright prism. `outline` runs clockwise seen from above.
void AppendPrism(std::span<const Vector3> outline, float half_height, std::vector<Vector3>& corners) {
  const Vector3 rise(0, half_height, 0);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector3& a = outline[i];
    const Vector3& b = outline[(i + 1) % outline.size()];
    // Each edge of the outline adds four triangles: one each in the top and bottom fans, then two
    // for the side. The bottom one runs the other way round so that it faces down.
    corners.insert(corners.end(), {rise, a + rise, b + rise, -rise, b - rise, a - rise});
    corners.insert(corners.end(), {a + rise, a - rise, b - rise, a + rise, b - rise, b + rise});
  }
}

// Sums how far each half axis reaches along the world's axes. A box with half (2, 1, 1) turned 90
// degrees about z gives (1, 2, 1).
Vector3 RotatedExtents(const Quaternion& rotation, const Vector3& half) {
  return glm::abs(rotation * Vector3(half.x, 0, 0)) + glm::abs(rotation * Vector3(0, half.y, 0)) +
         glm::abs(rotation * Vector3(0, 0, half.z));
}

}  // namespace

std::optional<RayContact> Shape::Raycast(const Vector3& origin, const Vector3& direction,
                                         float max_distance) const {
  const Quaternion to_local = Inverse(Rotation);
  const Vector3 start = to_local * (origin - Position);
  const Vector3 heading = to_local * direction;
  Contact contact;
  switch (Type) {
    case Kind::Box: contact = RaycastBox(Size, start, heading); break;
    case Kind::Capsule: contact = RaycastCapsule(Size.x, Size.y, start, heading); break;
    case Kind::Mesh:
      contact = Mesh ? RaycastMesh(*Mesh, Size, start, heading, max_distance) : std::nullopt;
      break;
  }
  // The box and capsule tests know no limit, so their hits are cut off here.
  if (!contact || contact->Distance > max_distance) return std::nullopt;
  return RayContact{contact->Distance, Rotation * contact->Normal};
}

Bounds Shape::WorldBounds() const {
  // The core segment's reach plus the radius on every axis: radius 0.5 and half span 1, lying
  // along x, give (1.5, 0.5, 0.5).
  if (Type == Kind::Capsule) return {Position, glm::abs(Rotation * Vector3(0, Size.y, 0)) + Size.x};
  if (Type == Kind::Box) return {Position, RotatedExtents(Rotation, Size)};
  const Bounds box = Mesh ? Mesh->LocalBounds() : Bounds{};
  return {Position + Rotation * (box.Center * Size), RotatedExtents(Rotation, box.Extents * Size)};
}

void Shape::AppendTriangles(std::vector<Vector3>& corners) const {
  // Corners already in the list belong to the caller, so the final loop places only those from
  // here on.
  const size_t first = corners.size();
  if (Type == Kind::Box) {
    const std::array<Vector3, 4> outline{
        {{-Size.x, 0, -Size.z}, {-Size.x, 0, Size.z}, {Size.x, 0, Size.z}, {Size.x, 0, -Size.z}}};
    AppendPrism(outline, Size.y, corners);
  } else if (Type == Kind::Capsule) {
    std::array<Vector3, 12> outline;
    for (size_t i = 0; i < outline.size(); ++i) {
      outline[i] = AngleAxis(360.0f * i / outline.size(), Vector3(0, 1, 0)) * Vector3(0, 0, Size.x);
    }
    AppendPrism(outline, Size.y + Size.x, corners);
  } else if (Mesh) {
    Mesh->AppendTriangles(Size, corners);
  }
  for (size_t i = first; i < corners.size(); ++i) corners[i] = Position + Rotation * corners[i];
}

}  // namespace engine

/*
 * Builds the shapes of `Primitive` in code and hands out one shared mesh for each. `Build` picks
 * the helpers for a shape: flat faces go through `AddFace`, round ones are outlines that
 * `AddTurned` sweeps about the y axis. The helpers append to the same `MeshData`, so a shape can
 * be put together from several calls, and their indices start from the number of vertices already
 * there. `GetPrimitive` builds the whole set on its first call and afterwards just looks it up.
 */
#include "engine/render/primitives.h"

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/names.h"

namespace engine {
namespace {

constexpr uint32_t RoundSides = 20;

/// A point of an outline that is turned about the y axis, with its normal: x is the distance from the axis.
struct OutlinePoint {
  Vector2 Position;
  Vector2 Normal;
};
using Outline = std::vector<OutlinePoint>;

/// A flat, convex face whose corners run clockwise; a four-cornered one starts at its picture's top left.
void AddFace(MeshData& mesh, std::initializer_list<Vector3> corners) {
  // There are four entries, so a face may have at most four corners; a triangle takes the first
  // three.
  static constexpr Vector2 Uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vector3* corner = corners.begin();
  // The first three corners alone give the normal, so they must not lie on one line.
  const Vector3 normal = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0]));
  const auto first = static_cast<uint32_t>(mesh.Positions.size());
  for (uint32_t i = 0; i < corners.size(); ++i) {
    mesh.Positions.push_back(corner[i]);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back(Uvs[i]);
    // The triangles fan out from the first corner: a square gets (0, 1, 2) and then (0, 2, 3),
    // counted from `first`.
    if (i >= 2) mesh.Indices.insert(mesh.Indices.end(), {first, first + i - 1, first + i});
  }
}

/// A square of one metre, `offset` from the origin along its normal.
void AddSquare(MeshData& mesh, Vector3 normal, Vector3 up, float offset) {
  // `normal` and `up` must be unit vectors at right angles, or the square is no longer one metre
  // wide. For the quad, Back and Up give a `right` of +x, which is what a viewer who looks along
  // +z expects.
  const Vector3 middle = normal * offset, right = Cross(normal, up) * 0.5f;
  up *= 0.5f;
  AddFace(mesh, {middle - right + up, middle + right + up, middle + right - up, middle - right - up});
}

/// Turns an outline, which runs downwards on the outside, about the y axis.
void AddTurned(MeshData& mesh, const Outline& outline) {
  const auto first = static_cast<uint32_t>(mesh.Positions.size());
  // One vertex more than there are sides: the last lies where the first does but has u = 1 instead
  // of 0, so the texture does not run backwards across the closing side.
  constexpr uint32_t Row = RoundSides + 1;
  for (uint32_t ring = 0; ring < outline.size(); ++ring) {
    const auto [position, normal] = outline[ring];
    for (uint32_t side = 0; side < Row; ++side) {
      const float u = static_cast<float>(side) / RoundSides;
      const Vector3 outwards(-std::sin(2 * Pi * u), 0, std::cos(2 * Pi * u));
      mesh.Positions.push_back(outwards * position.x + Axis::Up * position.y);
      mesh.Normals.push_back(Normalized(outwards * normal.x + Axis::Up * normal.y));
      // An outline needs at least two points, or this divides by zero. An empty one is fine, as
      // the loop does not run.
      mesh.Uvs.emplace_back(u, static_cast<float>(ring) / static_cast<float>(outline.size() - 1));
      if (ring == 0 || side == 0) continue;
      const uint32_t here = first + ring * Row + side, above = here - Row;
      // A ring on the axis shrinks to a point, and one of the two triangles beside it has no area
      // and is left out. The tolerance is needed because the sine of 180 degrees does not come out
      // as exactly zero in floats.
      if (outline[ring - 1].Position.x > 1e-6f)
        mesh.Indices.insert(mesh.Indices.end(), {above - 1, above, here});
      if (position.x > 1e-6f) mesh.Indices.insert(mesh.Indices.end(), {above - 1, here, here - 1});
    }
  }
}

/// Angles are measured from straight up.
void AddArc(Outline& outline, Vector2 centre, float radius, float from_degrees, float to_degrees, int steps) {
  // Both ends are included: the sphere's 12 steps give 13 points, 15 degrees apart.
  for (int step = 0; step <= steps; ++step) {
    const float angle = Lerp(from_degrees, to_degrees, static_cast<float>(step) / steps) * DegToRad;
    const Vector2 normal(std::sin(angle), std::cos(angle));
    outline.push_back({centre + normal * radius, normal});
  }
}

/// A straight stretch of outline, with sharp edges at both ends.
void AddBand(MeshData& mesh, Vector2 from, Vector2 to) {
  // The direction of the band turned by a quarter, so it points outwards when the outline runs
  // downwards on the outside: the cylinder's side, from (0.5, 0.5) to (0.5, -0.5), gives (1, 0).
  // It need not have unit length, as `AddTurned` normalizes it.
  const Vector2 normal(from.y - to.y, to.x - from.x);
  // The band gets vertices of its own, so its normals are not shared with a neighbour's; this
  // keeps the edge sharp.
  AddTurned(mesh, {{from, normal}, {to, normal}});
}

void AddCube(MeshData& mesh) {
  for (const Vector3& side : {Axis::Back, Axis::Right, Axis::Forward, Axis::Left}) {
    AddSquare(mesh, side, Axis::Up, 0.5f);
  }
  // The top and bottom need another `up`, since the cross product of parallel vectors is zero.
  AddSquare(mesh, Axis::Up, Axis::Forward, 0.5f);
  AddSquare(mesh, Axis::Down, Axis::Back, 0.5f);
}

void AddPrism(MeshData& mesh) {
  // At half height, in the order that makes the sides face outwards; the remainder in the loop
  // joins the last corner to the first.
  const Vector3 corners[] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}};
  const Vector3 up = Axis::Up * 0.5f;
  for (int i = 0; i < 3; ++i) {
    const Vector3 left = corners[i], right = corners[(i + 1) % 3];
    AddFace(mesh, {left + up, right + up, right - up, left - up});
  }
  // The caps run in opposite orders, so that both wind clockwise when seen from outside.
  AddFace(mesh, {corners[0] + up, corners[2] + up, corners[1] + up});
  AddFace(mesh, {corners[0] - up, corners[1] - up, corners[2] - up});
}

MeshData Build(Primitive primitive) {
  MeshData mesh{.Name = EnumName(primitive)};
  Outline outline;
  switch (primitive) {
    case Primitive::Cube: AddCube(mesh); break;
    case Primitive::Sphere: AddArc(outline, {0, 0}, 0.5f, 0, 180, 12); break;
    case Primitive::Cylinder:
      AddBand(mesh, {0, 0.5f}, {0.5f, 0.5f});
      AddBand(mesh, {0.5f, 0.5f}, {0.5f, -0.5f});
      AddBand(mesh, {0.5f, -0.5f}, {0, -0.5f});
      break;
    case Primitive::Cone:
      AddBand(mesh, {0, 0.5f}, {0.5f, -0.5f});
      AddBand(mesh, {0.5f, -0.5f}, {0, -0.5f});
      break;
    case Primitive::Capsule:
      // Both arcs go into one outline, so `AddTurned` joins the end of the first, (0.5, 0.5), to
      // the start of the second, (0.5, -0.5); that stretch is the straight side.
      AddArc(outline, {0, 0.5f}, 0.5f, 0, 90, 6);
      AddArc(outline, {0, -0.5f}, 0.5f, 90, 180, 6);
      break;
    // The tube's centre is 0.4 from the axis and its radius 0.1, which makes the outer radius 0.5.
    // The full circle ends where it began, which closes the tube.
    case Primitive::Torus: AddArc(outline, {0.4f, 0}, 0.1f, 0, 360, 8); break;
    case Primitive::Prism: AddPrism(mesh); break;
    case Primitive::Quad: AddSquare(mesh, Axis::Back, Axis::Up, 0); break;
    case Primitive::Plane: AddSquare(mesh, Axis::Up, Axis::Forward, 0); break;
    case Primitive::Tube: AddBand(mesh, {0.5f, 1}, {0.5f, 0}); break;
  }
  // Adds nothing for the shapes that left the outline empty.
  AddTurned(mesh, outline);
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> GetPrimitive(Primitive primitive) {
  // A static local is initialized once, even when several threads arrive together.
  static const auto meshes = [] {
    std::vector<std::shared_ptr<Mesh>> all;
    for (const Enumerator& each : Enumerators<Primitive>()) {
      all.push_back(
          std::make_shared<Mesh>(std::make_shared<MeshData>(Build(static_cast<Primitive>(each.Value)))));
    }
    return all;
  }();
  // This works because the enumerators count up from 0 without gaps; the list above must keep
  // their order.
  return meshes[static_cast<size_t>(primitive)];
}

}  // namespace engine

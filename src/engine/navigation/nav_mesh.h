#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/navigation/floor_map.h"
#include "engine/scene/fields.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The size and the abilities of the character that a mesh is baked for. Metres and degrees.
struct NavMeshSettings {
  static void Describe(Fields<NavMeshSettings>& fields);

  float AgentRadius = 0.25f;
  float AgentHeight = 1.5f;
  float StepHeight = 0.2f;
  float MaxSlope = 40;
  float CellSize = 0.05f;  // the precision of the mesh's outline
};

/// Where a character can stand: convex polygons, kept one body radius away from every wall and drop.
class NavMesh {
 public:
  /// A point of the mesh, at the height of the floor, and the polygon that holds it.
  struct Location {
    Vector3 Position;
    uint32_t Polygon = 0;
  };

  /// Bakes a mesh from world-space triangles (three corners each, clockwise seen from outside).
  /// Safe on any thread. None when there is nowhere to stand.
  static std::shared_ptr<NavMesh> Bake(std::span<const Vector3> triangles, const NavMeshSettings& settings);

  /// The nearest point of the mesh that is no further than `max_distance` from `position`.
  std::optional<Location> Locate(const Vector3& position, float max_distance) const;

  /// A point of `polygon`, seen from above, put at the height of the floor.
  Vector3 OnFloor(const Vector3& point, uint32_t polygon) const;

  dtNavMeshQuery& Query() const { return *Query_; }

 private:
  template <class T>
  using Handle = std::unique_ptr<T, void (*)(T*)>;

  NavMesh(std::span<uint8_t> tile, FloorMap floor, float step_height);

  Handle<dtNavMesh> Polygons_;
  Handle<dtNavMeshQuery> Query_;
  FloorMap Floor_;
  float StepHeight_;
};

}  // namespace engine

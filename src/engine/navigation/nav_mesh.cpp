/*
 * Answers where a position lies on a baked mesh. Detour finds the polygon and the horizontal
 * place, then the floor map corrects the height, because the polygons only approximate the floor.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int MaxSearchNodes = 4096;

}  // namespace

NavMesh::NavMesh(std::span<uint8_t> tile, FloorMap floor, float step_height)
    : Polygons_(dtAllocNavMesh(), dtFreeNavMesh),
      Query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      Floor_(std::move(floor)),
      StepHeight_(step_height) {
  // The flag hands the tile's memory to the Detour mesh, which frees it when destroyed, so nothing
  // else may free it.
  Polygons_->init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
  Query_->init(Polygons_.get(), MaxSearchNodes);
}

std::optional<NavMesh::Location> NavMesh::Locate(const Vector3& position, float max_distance) const {
  const dtQueryFilter everywhere;
  Location nearest;
  // The usual point stands on the mesh, and a narrow search is many times cheaper than a wide one.
  for (const float reach : {StepHeight_, max_distance + StepHeight_}) {
    // The box's corners lie further away than `reach`, hence the length test below. The wide pass
    // adds a step because OnFloor may still shift the height: a limit of 3 with steps of 0.2
    // searches 3.2, and the true limit is tested afterwards.
    const Vector3 extents(reach);
    Query_->findNearestPoly(&position.x, &extents.x, &everywhere, &nearest.Polygon, &nearest.Position.x);
    if (nearest.Polygon != 0 && Length(nearest.Position - position) <= reach) break;
  }
  if (nearest.Polygon == 0) return std::nullopt;

  nearest.Position = OnFloor(nearest.Position, nearest.Polygon);
  if (Length(nearest.Position - position) > max_distance) return std::nullopt;
  return nearest;
}

Vector3 NavMesh::OnFloor(const Vector3& point, uint32_t polygon) const {
  Vector3 on_mesh = point;
  Query_->closestPointOnPoly(polygon, &point.x, &on_mesh.x, nullptr);
  // Only the height comes from the polygon; x and z stay the caller's. Without floor within a
  // step, the mesh's own height stands.
  Vector3 result(point.x, on_mesh.y, point.z);
  result.y = Floor_.HeightNear(result, StepHeight_).value_or(result.y);
  return result;
}

}  // namespace engine

/*
 * Turns loose triangles into a Detour tile with Recast. The triangles become voxels, the voxels
 * become walkable regions, and the regions become outlines, polygons and a height detail mesh,
 * which are packed into one block of memory. Each stage reads what the one before it left in the
 * baker's members, so their order is fixed and the first failure ends the bake. The finished block
 * passes to the new NavMesh together with a floor map of the same triangles.
 */
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {
namespace {

constexpr float CellHeight = 0.02f;
constexpr float MaxOutlineError = 1.3f;  // cells
constexpr int MinRegionArea = 16;        // cells; smaller islands are dropped
// Smaller regions are merged into a neighbour where possible. With cells of 0.05 m, 400 cells are
// 1 square metre, and the 16 above are 0.04.
constexpr int MergeRegionArea = 400;     // cells
// Detour stores no more than six corners in a polygon and refuses a tile with a higher limit.
constexpr int CornersPerPolygon = 6;
constexpr int64_t MaxCells = 16'000'000;  // more would take minutes and gigabytes

/// The stages from triangles to polygons; each fills the structure that the next one reads.
class Baker {
 public:
  // Headroom rounds up so that a gap lower than the character never passes; the climb rounds to
  // the nearest cell. A height of 1.5 gives 75 cells and a step of 0.2 gives 10.
  Baker(std::span<const Vector3> triangles, const NavMeshSettings& settings)
      : Triangles_(triangles),
        Settings_(settings),
        Headroom_(static_cast<int>(std::ceil(settings.AgentHeight / CellHeight))),
        Climb_(static_cast<int>(std::round(settings.StepHeight / CellHeight))) {}

  /// The data of one tile, which the caller owns; empty on failure.
  std::span<uint8_t> Run() {
    return Voxelise() && FindRegions() && BuildPolygons() ? Pack() : std::span<uint8_t>();
  }

 private:
  bool Voxelise() {
    const float* corners = &Triangles_.front().x;
    const int corner_count = static_cast<int>(Triangles_.size());
    Vector3 low, high;
    rcCalcBounds(corners, corner_count, &low.x, &high.x);
    high.y += Settings_.AgentHeight;
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, Settings_.CellSize, &width, &depth);
    // Multiplied in 64 bits, since a huge scene would overflow an int. The limit equals 4000 by
    // 4000 cells, or 200 m by 200 m with cells of 0.05 m.
    if (width <= 0 || depth <= 0 || int64_t{width} * depth > MaxCells) return false;

    std::vector<int> indices(corner_count);
    // Recast wants indexed triangles. Here each corner is its own vertex, so the indices simply
    // count up.
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<uint8_t> areas(corner_count / 3, RC_NULL_AREA);
    // Triangles that are too steep keep the null area but are still rasterised, so they block the
    // way as walls do.
    rcMarkWalkableTriangles(&Context_, Settings_.MaxSlope, corners, corner_count, indices.data(),
                            corner_count / 3, areas.data());
    if (!rcCreateHeightfield(&Context_, *Solid_, width, depth, &low.x, &high.x, Settings_.CellSize,
                             CellHeight) ||
        !rcRasterizeTriangles(&Context_, corners, areas.data(), corner_count / 3, *Solid_, Climb_)) {
      return false;
    }
    // This filter can make spans walkable again, so it has to run before the two that rule out
    // ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&Context_, Climb_, *Solid_);
    rcFilterLedgeSpans(&Context_, Headroom_, Climb_, *Solid_);
    rcFilterWalkableLowHeightSpans(&Context_, Headroom_, *Solid_);
    return true;
  }

  bool FindRegions() {
    // The walkable area shrinks by this many cells, rounded up: 0.25 m over 0.05 m is 5. It must
    // shrink before the distance field and regions are built from it.
    const int radius = static_cast<int>(std::ceil(Settings_.AgentRadius / Settings_.CellSize));
    return rcBuildCompactHeightfield(&Context_, Headroom_, Climb_, *Solid_, *Open_) &&
           rcErodeWalkableArea(&Context_, radius, *Open_) && rcBuildDistanceField(&Context_, *Open_) &&
           rcBuildRegions(&Context_, *Open_, 0, MinRegionArea, MergeRegionArea);
  }

  bool BuildPolygons() {
    // Recast reports success for an empty result too, so the counts are tested as well; this is
    // how a scene with nowhere to stand fails. Detail heights are sampled every 6 cells and may be
    // off by two cell heights, 0.04 m.
    return rcBuildContours(&Context_, *Open_, MaxOutlineError, 0, *Outlines_) && Outlines_->nconts > 0 &&
           rcBuildPolyMesh(&Context_, *Outlines_, CornersPerPolygon, *Polygons_) && Polygons_->npolys > 0 &&
           rcBuildPolyMeshDetail(&Context_, *Polygons_, *Open_, 6 * Settings_.CellSize, 2 * CellHeight,
                                 *Heights_);
  }

  std::span<uint8_t> Pack() {
    std::fill_n(Polygons_->flags, Polygons_->npolys, 1);  // a polygon with no flag passes no filter
    dtNavMeshCreateParams params{};
    params.verts = Polygons_->verts;
    params.vertCount = Polygons_->nverts;
    params.polys = Polygons_->polys;
    params.polyAreas = Polygons_->areas;
    params.polyFlags = Polygons_->flags;
    params.polyCount = Polygons_->npolys;
    params.nvp = Polygons_->nvp;
    params.detailMeshes = Heights_->meshes;
    params.detailVerts = Heights_->verts;
    params.detailVertsCount = Heights_->nverts;
    params.detailTris = Heights_->tris;
    params.detailTriCount = Heights_->ntris;
    params.walkableHeight = Settings_.AgentHeight;
    params.walkableRadius = Settings_.AgentRadius;
    params.walkableClimb = Settings_.StepHeight;
    rcVcopy(params.bmin, Polygons_->bmin);
    rcVcopy(params.bmax, Polygons_->bmax);
    // The packed vertices are whole cells counted from `bmin`, so both sizes must be the ones used
    // for voxelising.
    params.cs = Settings_.CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    uint8_t* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    return {data, static_cast<size_t>(size)};
  }

  template <class T>
  using Stage = std::unique_ptr<T, void (*)(T*)>;

  std::span<const Vector3> Triangles_;
  NavMeshSettings Settings_;
  int Headroom_;  // cells
  int Climb_;     // cells
  // False turns off Recast's logging and timers.
  rcContext Context_{false};
  Stage<rcHeightfield> Solid_{rcAllocHeightfield(), rcFreeHeightField};
  Stage<rcCompactHeightfield> Open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Stage<rcContourSet> Outlines_{rcAllocContourSet(), rcFreeContourSet};
  Stage<rcPolyMesh> Polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Stage<rcPolyMeshDetail> Heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Bake(std::span<const Vector3> triangles, const NavMeshSettings& settings) {
  // Also guarantees the first corner that Voxelise takes the address of.
  if (triangles.size() < 3) return nullptr;
  const std::span<uint8_t> tile = Baker(triangles, settings).Run();
  if (tile.empty()) return nullptr;
  // The constructor is private, so make_shared could not call it.
  return std::shared_ptr<NavMesh>(new NavMesh(tile, FloorMap(triangles), settings.StepHeight));
}

}  // namespace engine

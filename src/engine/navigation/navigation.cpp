/*
 * Answers position queries across all enabled surfaces by asking their meshes in list order. The
 * first mesh with a point in range wins, even if a later one has a nearer point.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_surface.h"

namespace engine {

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float max_distance,
                                                  int32_t area_mask) const {
  // Bit 0 stands for area 0, the "Walkable" of GetAreaFromName.
  if ((area_mask & 1) == 0) return std::nullopt;
  const auto place = Locate(position, max_distance);
  return place ? std::optional(place->Location.Position) : std::nullopt;
}

std::optional<Navigation::Place> Navigation::Locate(Vector3 position, float max_distance) const {
  for (const NavMeshSurface* surface : Surfaces_) {
    const auto& mesh = surface->GetMesh();
    // A surface without a mesh is passed over.
    if (const auto location = mesh ? mesh->Locate(position, max_distance) : std::nullopt)
      return Place{mesh, *location};
  }
  return std::nullopt;
}

bool Navigation::IsBaking() const { return std::ranges::any_of(Surfaces_, &NavMeshSurface::IsBaking); }

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavMeshSurface;

/// The navigation meshes of the open scenes: `Global<Navigation>()`.
class Navigation {
 public:
  struct Place {
    std::shared_ptr<const NavMesh> Mesh;
    NavMesh::Location Location;
  };

  /// Every mesh is of the one area, "Walkable". -1 for another name.
  static int32_t GetAreaFromName(std::string_view name) { return name == "Walkable" ? 0 : -1; }

  /// The nearest point of a mesh, at the height of the floor. `area_mask` has a bit for each area.
  std::optional<Vector3> SamplePosition(Vector3 position, float max_distance, int32_t area_mask) const;
  /// While one room replaces another both are open, and the newer is tried first.
  std::optional<Place> Locate(Vector3 position, float max_distance) const;
  bool IsBaking() const;

  void Add(const NavMeshSurface& surface) { Surfaces_.insert(Surfaces_.begin(), &surface); }
  void Remove(const NavMeshSurface& surface) { std::erase(Surfaces_, &surface); }

 private:
  std::vector<const NavMeshSurface*> Surfaces_;  // the enabled ones, newest first
};

}  // namespace engine

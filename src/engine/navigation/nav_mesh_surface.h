#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Bakes the navigation mesh of its scene when it starts, on a worker thread, from the colliders that are
/// enabled then. Triggers and the parts of rigid bodies do not count.
class NavMeshSurface : public Component {
 public:
  static void Describe(Fields<NavMeshSurface>& fields);

  bool IsBaking() const { return IsBaking_; }
  /// None while it is baking, or when there was nowhere to stand.
  const std::shared_ptr<const NavMesh>& GetMesh() const { return Mesh_; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  std::vector<Vector3> GatherTriangles() const;

  LayerMask Layers_ = LayerMask::Everything();
  NavMeshSettings Settings_;
  std::shared_ptr<const NavMesh> Mesh_;
  bool IsBaking_ = true;
};

}  // namespace engine

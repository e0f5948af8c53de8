#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"

class dtPathCorridor;

namespace engine {

/// A position on a navigation mesh and the way from there to a goal, kept up to date as the position moves.
class NavRoute {
 public:
  /// How far from the mesh, in metres, a position or a goal may lie and still be drawn onto it.
  static constexpr float Reach = 3;

  NavRoute(std::shared_ptr<const NavMesh> mesh, const NavMesh::Location& start);
  ~NavRoute();

  /// Finds the way to `goal`, or to the nearest place that can be reached.
  void Plan(const Vector3& goal);
  void Clear();

  /// Slides over the mesh towards `position`; walls stop the slide.
  void Slide(const Vector3& position);
  /// Like `Slide`, but a position that lies beyond a wall is jumped to, and the way is planned anew.
  void Resynchronise(const Vector3& position);

  const Vector3& Position() const { return Corners_.front(); }
  /// The position, then every turn of the way, then its end. At the end only the position is left.
  std::span<const Vector3> Corners() const { return Corners_; }
  float RemainingDistance() const;

 private:
  void PullString();

  std::shared_ptr<const NavMesh> Mesh_;
  std::unique_ptr<dtPathCorridor> Corridor_;
  std::optional<Vector3> Goal_;
  std::vector<Vector3> Corners_;
};

}  // namespace engine

#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Shares a weight of 1 among points in a plane, so that their weighted mean is the point asked for or,
/// outside them all, the nearest point that can be reached. Points in one line make a 1D blend.
class BlendSpace {
 public:
  struct Share {
    size_t Point = 0;
    float Weight = 0;
  };

  BlendSpace() = default;
  /// At least one point, and no two alike.
  explicit BlendSpace(std::vector<Vector2> points);

  /// Unused entries have the weight 0.
  std::array<Share, 3> At(Vector2 position) const;

 private:
  using Edge = std::array<size_t, 2>;
  using Triangle = std::array<size_t, 3>;

  void FindEdges();
  void FindTriangles();
  bool IsClear(Edge edge) const;
  std::array<float, 3> Barycentric(const Triangle& triangle, Vector2 position) const;
  std::array<Share, 3> OnNearestEdge(Vector2 position) const;

  std::vector<Vector2> Points_;
  std::vector<Edge> Edges_;
  std::vector<Triangle> Triangles_;
};

}  // namespace engine

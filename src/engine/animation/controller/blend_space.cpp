/*
 * Joins a set of points into a triangle mesh once, in the constructor, and then answers At from
 * it. Edges have to be found before triangles, because a triangle is three points that are all
 * joined. At uses the first triangle that holds the position; outside them, or when points in one
 * line form none, it takes the nearest spot on an edge.
 */
#include "engine/animation/controller/blend_space.h"

#include <algorithm>

namespace engine {
namespace {

/// Twice the triangle's area, positive when it runs counter-clockwise.
float Area(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InLine(Vector2 a, Vector2 b, Vector2 c) {
  // The tolerance grows with both lengths, so the test depends on the angle at a and not on scale.
  // A point equal to a or b counts as in line.
  return std::abs(Area(a, b, c)) <= 1e-5f * Distance(a, b) * Distance(a, c);
}

bool Separates(Vector2 a, Vector2 b, Vector2 one, Vector2 other) {
  // An end that lies in line with a and b is on neither side, so edges that share a corner do not
  // cross.
  return !InLine(a, b, one) && !InLine(a, b, other) && Area(a, b, one) * Area(a, b, other) < 0;
}

}  // namespace

BlendSpace::BlendSpace(std::vector<Vector2> points) : Points_(std::move(points)) {
  FindEdges();
  FindTriangles();
}

// Takes the shortest edges first, each unless it would cross one already taken. Unlike a test of
// circumcircles this needs no special case for a square grid.
void BlendSpace::FindEdges() {
  std::vector<Edge> candidates;
  for (size_t a = 0; a < Points_.size(); ++a) {
    for (size_t b = a + 1; b < Points_.size(); ++b) candidates.push_back({a, b});
  }
  // Equal lengths keep their index order: of a unit square's two diagonals, the first listed is
  // taken and blocks the other.
  std::ranges::stable_sort(candidates, {},
                           [&](Edge edge) { return SqrLength(Points_[edge[0]] - Points_[edge[1]]); });
  for (const Edge edge : candidates) {
    if (IsClear(edge)) Edges_.push_back(edge);
  }
}

bool BlendSpace::IsClear(Edge edge) const {
  const Vector2 a = Points_[edge[0]], b = Points_[edge[1]];
  const auto lies_between = [&](Vector2 point) {
    // Negative only strictly between the ends, so a and b do not block their own edge.
    return InLine(a, b, point) && Dot(a - point, b - point) < 0;
  };
  const auto crosses = [&](Edge other) {
    const Vector2 c = Points_[other[0]], d = Points_[other[1]];
    return Separates(a, b, c, d) && Separates(c, d, a, b);
  };
  return std::ranges::none_of(Points_, lies_between) && std::ranges::none_of(Edges_, crosses);
}

void BlendSpace::FindTriangles() {
  const auto joined = [&](size_t a, size_t b) {
    // Edges hold the lower index first, so a must be below b. Starting c at b + 1 ensures that and
    // finds a triangle only once.
    return std::ranges::find(Edges_, Edge{a, b}) != Edges_.end();
  };
  for (const auto [a, b] : Edges_) {
    for (size_t c = b + 1; c < Points_.size(); ++c) {
      if (!joined(a, c) || !joined(b, c) || InLine(Points_[a], Points_[b], Points_[c])) continue;
      const Triangle triangle{a, b, c};
      const auto inside = [&](Vector2 point) {
        // A corner has a weight of 0 and so is not inside. Three edges can enclose a further
        // point, and that area then belongs to smaller triangles.
        return std::ranges::min(Barycentric(triangle, point)) > 1e-5f;
      };
      if (std::ranges::none_of(Points_, inside)) Triangles_.push_back(triangle);
    }
  }
}

std::array<float, 3> BlendSpace::Barycentric(const Triangle& triangle, Vector2 position) const {
  const Vector2 a = Points_[triangle[0]], b = Points_[triangle[1]], c = Points_[triangle[2]];
  const float whole = Area(a, b, c);
  // Both areas change sign with the winding, so the quotients are positive inside either way and
  // sum to 1.
  return {Area(position, b, c) / whole, Area(position, c, a) / whole, Area(position, a, b) / whole};
}

std::array<BlendSpace::Share, 3> BlendSpace::At(Vector2 position) const {
  for (const Triangle& triangle : Triangles_) {
    const auto [u, v, w] = Barycentric(triangle, position);
    if (u >= 0 && v >= 0 && w >= 0) return {{{triangle[0], u}, {triangle[1], v}, {triangle[2], w}}};
  }
  return OnNearestEdge(position);
}

std::array<BlendSpace::Share, 3> BlendSpace::OnNearestEdge(Vector2 position) const {
  // A single point has no edges and gets the full weight.
  std::array<Share, 3> shares{{{0, 1}}};
  float nearest = Infinity;
  for (const auto [a, b] : Edges_) {
    const Vector2 along = Points_[b] - Points_[a];
    // With points at 0 and 2, position 3 gives 1.5, clamped to 1: all the weight goes to b.
    const float t = Clamp01(Dot(position - Points_[a], along) / SqrLength(along));
    const float distance = SqrLength(Points_[a] + along * t - position);
    if (distance < nearest) {
      nearest = distance;
      shares = {{{a, 1 - t}, {b, t}}};
    }
  }
  return shares;
}

}  // namespace engine

/*
 * Builds panels, boxes, prisms and round shapes by working out points and passing them on to
 * Polygon or Surface. Panel and Prism use Polygon, the round shapes use Surface, and Box ends in
 * either, depending on its bevel; Ellipsoid gets there through Lathe, and Rod through Tube. Where
 * columns go round a shape, the last repeats the first, and the modulo makes both edges of the
 * seam coincide exactly.
 */
#include <array>
#include <utility>

#include "media/kit/mesh_builder.h"

namespace media {
namespace {

/// The point at `t` on the Catmull-Rom curve between `points[index]` and its successor.
TubePoint Interpolate(const std::vector<TubePoint>& points, int index, float t) {
  const auto at = [&](int offset) {
    // Past either end the end point is repeated, so the curve needs no extra control points.
    const TubePoint& point = points[std::clamp(index + offset, 0, static_cast<int>(points.size()) - 1)];
    return Vector4(point.Position, point.Radius);
  };
  const Vector4 a = at(-1), b = at(0), c = at(1), d = at(2);
  const Vector4 value =
      b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  // The radius follows the same curve and can overshoot: radii 1, 0, 0, 1 give -0.125 halfway
  // between the middle two, which is raised to 0.
  return {Vector3(value), std::max(value.w, 0.0f)};
}

}  // namespace

MeshBuilder::Vertices MeshBuilder::Panel(const Vector3& center, const Vector2& size) {
  const Vector3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0);
  const Vertices corners =
      Polygon(std::array{center + x + y, center - x + y, center - x - y, center + x - y});
  corners[1].Uv = {1, 0};
  corners[2].Uv = {1, 1};
  corners[3].Uv = {0, 1};
  return corners;
}

MeshBuilder::Vertices MeshBuilder::Box(const Vector3& center, const Vector3& size, float bevel) {
  const Vector3 half = size / 2.0f;
  if (bevel <= 0) {
    return Prism(center - Vector3(0, half.y, 0),
                 {{half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}, {-half.x, half.z}}, size.y);
  }

  // Six rings of eight corners: the middle of the bottom, its rim, the two ends of the sides, and the top
  // likewise.
  constexpr std::array<float, 8> SignX{1, 1, 1, 1, -1, -1, -1, -1}, SignZ{1, 1, -1, -1, -1, -1, 1, 1};
  // Smoothed normals would blur the cut edges into the faces, so facets are forced for this one
  // shape and the caller's setting is put back afterwards.
  const bool faceted = std::exchange(Faceted_, true);
  const Vertices vertices = Surface(8, 5, [&](int column, int row) {
    const int corner = column % 8;
    const bool on_side = row == 2 || row == 3;
    const bool on_x_face = corner % 4 == 1 || corner % 4 == 2;
    const float y = (row < 3 ? -1.0f : 1.0f) * (half.y - (on_side ? bevel : 0));
    if (row == 0 || row == 5) return center + Vector3(0, y, 0);
    // With half sizes of 1 and a bevel of 0.1, corner 1 is at (1, -0.9, 0.9) in row 2 and at (0.9,
    // -1, 0.9) in row 1, where it meets corner 0.
    return center + Vector3(SignX[corner] * (half.x - (on_side && on_x_face ? 0 : bevel)), y,
                            SignZ[corner] * (half.z - (on_side && !on_x_face ? 0 : bevel)));
  });
  Faceted_ = faceted;
  return vertices;
}

MeshBuilder::Vertices MeshBuilder::Prism(const Vector3& base, const std::vector<Vector2>& outline,
                                         float height) {
  // Each Polygon call ends the validity of the span before it, so the start is kept as an index.
  const size_t first = Vertices_.size();
  std::vector<Vector3> bottom, top;
  for (const Vector2& point : outline) {
    bottom.push_back(base + Vector3(point.x, 0, point.y));
    top.push_back(base + Vector3(point.x, height, point.y));
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t next = (i + 1) % outline.size();
    Polygon(std::array{bottom[i], bottom[next], top[next], top[i]});
  }
  // Seen from below, the outline runs the other way round. The sides above still need the old
  // order.
  std::ranges::reverse(bottom);
  Polygon(bottom);
  Polygon(top);
  return Since(first);
}

MeshBuilder::Vertices MeshBuilder::Lathe(const Vector3& base, const std::vector<Vector2>& profile, int sides,
                                         float depth_scale) {
  return Surface(sides, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
    const float angle = 360 * Share(column % sides, sides);
    return base +
           Vector3(Sin(angle) * profile[row].x, profile[row].y, Cos(angle) * profile[row].x * depth_scale);
  });
}

MeshBuilder::Vertices MeshBuilder::Ellipsoid(const Vector3& center, const Vector3& radii, int sides) {
  const int rings = std::max(3, sides * 2 / 3);
  std::vector<Vector2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    profile.emplace_back(radii.x * Sin(180 * Share(ring, rings)), -radii.y * Cos(180 * Share(ring, rings)));
  }
  // Lathe knows one radius, so the depth becomes a ratio to radii.x, which must not be 0.
  return Lathe(center, profile, sides, radii.z / radii.x);
}

MeshBuilder::Vertices MeshBuilder::Torus(const Vector3& center, float radius, float thickness, int sides,
                                         float depth_scale) {
  return Surface(sides, 6, [&](int column, int row) {
    const float around = 360 * Share(column % sides, sides), across = 360 * Share(row % 6, 6);
    const float out = thickness * Cos(across);
    return center + Vector3(Sin(around) * (radius + out), thickness * Sin(across),
                            Cos(around) * (radius * depth_scale + out));
  });
}

MeshBuilder::Vertices MeshBuilder::Tube(const std::vector<TubePoint>& points, const TubeStyle& style) {
  std::vector<TubePoint> line;
  // Three points with a Smoothing of 2 give last = 4, and rings at 0, 0.5, 1, 1.5 and 2 points
  // along the line. Smoothing must be at least 1.
  const int last = (static_cast<int>(points.size()) - 1) * style.Smoothing;
  for (int ring = 0; ring <= last; ++ring) {
    line.push_back(
        Interpolate(points, ring / style.Smoothing, Share(ring % style.Smoothing, style.Smoothing)));
  }

  // One more row at either end, shrunk to a point, closes the tube.
  return Surface(style.Sides, last + 2, [&](int column, int row) {
    const int ring = std::clamp(row - 1, 0, last);
    if (ring != row - 1) return line[ring].Position;
    const Vector3 along =
        Normalized(line[std::min(ring + 1, last)].Position - line[std::max(ring - 1, 0)].Position);
    // Cross(across, along) is at right angles to the tube and leans towards Facing, which is why
    // Flatness scales that direction alone.
    const Vector3 across = Normalized(Cross(along, style.Facing));
    const float angle = 360 * Share(column % style.Sides, style.Sides);
    return line[ring].Position +
           line[ring].Radius * (across * Sin(angle) + Cross(across, along) * Cos(angle) * style.Flatness);
  });
}

MeshBuilder::Vertices MeshBuilder::Rod(const Vector3& from, const Vector3& to, float radius, int sides) {
  // Keeps Facing about 45 degrees or more away from the rod, since a parallel one would leave Tube
  // no sideways direction.
  const bool runs_along_z = std::abs(Normalized(to - from).z) > 0.7f;
  return Tube({{from, radius}, {to, radius}},
              {.Sides = sides, .Facing = runs_along_z ? Vector3(0, 1, 0) : Vector3(0, 0, 1)});
}

}  // namespace media

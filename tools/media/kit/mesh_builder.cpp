/*
 * Collects shapes in one vertex list, with an index list for each material. `Paint`, `Use`,
 * `Place`, `Bind` and `Faceted` set state that lasts until it is set again and applies only to
 * what is added afterwards; `Surface` and `Polygon` add the geometry. Both return the vertices
 * they added, through which these can still be changed. Positions and normals are stored already
 * placed.
 */
#include "media/kit/mesh_builder.h"

#include <array>
#include <map>

namespace media {
namespace {

/// Unlike `Normalized`, this copes with the tiny cross products of millimetre-sized triangles.
Vector3 Direction(const Vector3& vector) {
  const float length = Length(vector);
  // A zero vector has no direction and becomes straight up.
  return length > 0 ? vector / length : Vector3(0, 1, 0);
}

/// Equal for the vertices that meet at a seam or a pole.
std::array<long, 3> WeldKey(const Vector3& position) {
  // Cells are 0.02 mm wide. The offset keeps round coordinates off the rounding boundary: 0.00001
  // would give 0.5, which the slightest error tips either way.
  const Vector3 cell = position * 5e4f + 0.123f;
  return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(const Vector4& color) {
  Color_ = color;
  return *this;
}

MeshBuilder& MeshBuilder::Use(const Material& material) {
  const auto known =
      std::ranges::find_if(Parts_, [&](const Part& part) { return part.Look.Name == material.Name; });
  // Taken before `push_back`, which may invalidate `known`; for a new material it is the old size,
  // the new part's index.
  CurrentPart_ = static_cast<size_t>(known - Parts_.begin());
  if (known == Parts_.end()) Parts_.push_back({material, {}});
  return *this;
}

MeshBuilder& MeshBuilder::Place(const Frame& frame) {
  Frame_ = frame;
  return *this;
}

MeshBuilder& MeshBuilder::Bind(int bone) {
  Bone_ = bone;
  return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
  Faceted_ = faceted;
  return *this;
}

MeshBuilder::Vertices MeshBuilder::Surface(int columns, int rows,
                                           const std::function<Vector3(int, int)>& point) {
  const size_t first = Vertices_.size();
  if (Faceted_) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Polygon(std::array{point(column, row), point(column + 1, row), point(column + 1, row + 1),
                           point(column, row + 1)});
      }
    }
    return Since(first);
  }

  // Marks where this surface's triangles begin, so that smoothing leaves earlier ones alone.
  const size_t first_index = Parts_[CurrentPart_].Indices.size();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      Vertices_.push_back(MakeVertex(point(column, row), {}));
      Vertices_.back().Uv = {1 - Share(column, columns), 1 - Share(row, rows)};
      if (row == 0 || column == 0) continue;
      const size_t here = Vertices_.size() - 1;
      // A row holds `columns + 1` vertices: with 4 columns, vertex 12 has vertex 7 below it.
      const size_t below = here - static_cast<size_t>(columns) - 1;
      AddTriangle(below - 1, below, here);
      AddTriangle(below - 1, here, here - 1);
    }
  }
  SmoothNormals(first, first_index);
  return Since(first);
}

MeshBuilder::Vertices MeshBuilder::Polygon(std::span<const Vector3> corners) {
  // The sum over the fan gives a usable normal even when one of its triangles collapses, as at a
  // pole.
  Vector3 area{0, 0, 0};
  for (size_t i = 2; i < corners.size(); ++i)
    area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);

  const size_t first = Vertices_.size();
  for (const Vector3& corner : corners) Vertices_.push_back(MakeVertex(corner, Direction(area)));
  for (size_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
  return Since(first);
}

Vertex MeshBuilder::MakeVertex(const Vector3& position, const Vector3& normal) const {
  return {
      .Position = Frame_ * position, .Normal = Frame_.Rotation * normal, .Color = Color_, .Bones = {Bone_}};
}

void MeshBuilder::AddTriangle(size_t a, size_t b, size_t c) {
  const Vector3& origin = Vertices_[a].Position;
  // Drops triangles with next to no area, such as one of each pair at a pole. Their vertices stay,
  // so indices hold.
  if (Length(Cross(Vertices_[b].Position - origin, Vertices_[c].Position - origin)) < 1e-9f) return;
  for (const size_t index : {a, b, c}) Parts_[CurrentPart_].Indices.push_back(static_cast<uint32_t>(index));
}

void MeshBuilder::SmoothNormals(size_t first_vertex, size_t first_index) {
  const std::vector<uint32_t>& indices = Parts_[CurrentPart_].Indices;
  std::map<std::array<long, 3>, Vector3> sums;
  for (size_t i = first_index; i < indices.size(); i += 3) {
    const auto corner = [&](size_t number) { return Vertices_[indices[i + number]].Position; };
    // Left at full length, so that larger triangles count for more.
    const Vector3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
    for (size_t number = 0; number < 3; ++number) sums[WeldKey(corner(number))] += area;
  }
  // A vertex whose cell got no triangle finds a zero sum here, and so points up.
  for (Vertex& vertex : Since(first_vertex)) vertex.Normal = Direction(sums[WeldKey(vertex.Position)]);
}

}  // namespace media

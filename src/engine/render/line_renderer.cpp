/*
 * Builds a flat band of triangles along a row of points, made anew for the viewer at each call of
 * Geometry(). Each point adds two vertices, one to either side of the line, which are joined to
 * the pair before. Points pass through WorldPoint(), so the band is in world space whichever space
 * they are kept in, and GeometryBounds() converts its box to match.
 */
#include "engine/render/line_renderer.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Add("positions", &LineRenderer::Positions_);
  fields.Add("worldSpace", &LineRenderer::UsesWorldSpace_);
  fields.Add("startWidth", &LineRenderer::StartWidth_);
  fields.Add("endWidth", &LineRenderer::EndWidth_);
  fields.Add("widthMultiplier", &LineRenderer::WidthMultiplier_);
  fields.Add("startColor", &LineRenderer::StartColor_);
  fields.Add("endColor", &LineRenderer::EndColor_);
  fields.Inherit<Renderer>();
}

void LineRenderer::SetPosition(size_t index, Vector3 position) {
  if (index < Positions_.size()) Positions_[index] = position;
}

const Mesh* LineRenderer::Geometry(const Pose& viewer) {
  // A single point would make last 0 and the share below 0 / 0.
  if (Positions_.size() < 2) return nullptr;
  MeshData& band = Band_.Edit();
  Clear(band);
  const size_t last = Positions_.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 point = WorldPoint(i);
    // Runs from the point before to the point after, so a bend is shared between its two segments;
    // at the ends the point itself stands in for the missing neighbour.
    const Vector3 along = Normalized(WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0));
    Vector3 side = Normalized(Cross(along, viewer.Position - point));
    if (IsZero(side)) side = viewer.Rotation * Axis::Right;  // seen end on

    const float share = static_cast<float>(i) / static_cast<float>(last);
    const float width = Lerp(StartWidth_, EndWidth_, share) * WidthMultiplier_;
    for (const float across : {0.0f, 1.0f}) {
      band.Positions.push_back(point + side * (width * (0.5f - across)));
      band.Uvs.emplace_back(share, across);
      band.Colors.push_back(Lerp(StartColor_, EndColor_, share).ToVector());
    }
    const auto here = static_cast<uint32_t>(2 * i);
    // With i = 1, here is 2 and the triangles are 0, 2, 3 and 0, 3, 1.
    if (i > 0)
      band.Indices.insert(band.Indices.end(), {here - 2, here, here + 1, here - 2, here + 1, here - 1});
  }
  return &Band_;
}

Bounds LineRenderer::GeometryBounds() const {
  Bounds bounds = Bounds::Around(Positions_);
  if (!UsesWorldSpace_) bounds = bounds.Transformed(Owner().LocalToWorld());
  // Added after the transform, as the object's scale must not stretch the width.
  bounds.Extents += std::max(StartWidth_, EndWidth_) * WidthMultiplier_ / 2;
  return bounds;
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
  return UsesWorldSpace_ ? Position(index) : Owner().TransformPoint(Position(index));
}

}  // namespace engine

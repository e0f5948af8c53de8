#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "media/kit/geometry.h"

namespace media {

/// How a surface takes the light. Its colour comes from the vertices.
struct Material {
  std::string Name = "Matte";
  float Roughness = 0.9f;
  float Metallic = 0;
  Vector3 Emission{0, 0, 0};  ///< Linear RGB.
  bool Unlit = false;
  bool Translucent = false;
  bool DoubleSided = false;
  std::vector<uint8_t> TexturePng;  ///< Multiplies the colour; empty for none.

  static Material Metal() { return {.Name = "Metal", .Roughness = 0.4f, .Metallic = 0.3f}; }
  static Material Fabric() { return {.Name = "Fabric", .DoubleSided = true}; }
  static Material Glow() { return {.Name = "Glow", .Unlit = true, .DoubleSided = true}; }
};

/// The bones that a vertex follows: `First` gives way to `Second` by `Blend`, and that to `Third` by `Split`.
struct Binding {
  int First = 0;
  int Second = 0;
  float Blend = 0;
  int Third = 0;
  float Split = 0;
};

struct Vertex {
  Vector3 Position{0, 0, 0};
  Vector3 Normal{0, 0, 0};
  Vector2 Uv{0, 0};
  Vector4 Color{1, 1, 1, 1};
  Binding Bones;
};

/// A point on the centre line of a tube, and the tube's radius there.
struct TubePoint {
  Vector3 Position;
  float Radius = 0;
};

struct TubeStyle {
  int Sides = 8;
  int Smoothing = 1;        ///< Rings from one point to the next; more than 1 curves the line.
  float Flatness = 1;       ///< Thickness along `Facing`, as a share of the width.
  Vector3 Facing{0, 0, 1};  ///< Must not run along the tube.
};

/// Collects shapes into one mesh. The setters work like a pen: each holds for all later shapes.
/// A shape returns its vertices for touching up; they are valid until the next shape.
class MeshBuilder {
 public:
  using Vertices = std::span<Vertex>;

  /// The triangles of one material.
  struct Part {
    Material Look;
    std::vector<uint32_t> Indices;
  };

  MeshBuilder& Paint(const Vector4& color);
  MeshBuilder& Paint(uint32_t hex) { return Paint(Rgb(hex)); }
  /// Materials are told apart by name.
  MeshBuilder& Use(const Material& material);
  /// Later shapes are given relative to this frame.
  MeshBuilder& Place(const Frame& frame);
  MeshBuilder& Place(const Vector3& position, const Vector3& euler) {
    return Place({position, Euler(euler)});
  }
  MeshBuilder& Bind(int bone);
  /// Whether curved shapes show their facets.
  MeshBuilder& Faceted(bool faceted);

  /// A sheet through `point(column, row)`, both ends included. Its front is the side from which
  /// columns run to the left and rows upwards. Unless faceted, the vertices come row by row.
  Vertices Surface(int columns, int rows, const std::function<Vector3(int, int)>& point);
  /// A flat convex polygon whose corners run clockwise as seen from its front.
  Vertices Polygon(std::span<const Vector3> corners);
  /// A rectangle that faces +z and shows the whole texture.
  Vertices Panel(const Vector3& center, const Vector2& size);
  /// `bevel` cuts the edges off, which makes them catch the light.
  Vertices Box(const Vector3& center, const Vector3& size, float bevel = 0);
  /// A convex outline of (x, z) points, clockwise from above, raised from `base` by `height`.
  Vertices Prism(const Vector3& base, const std::vector<Vector2>& outline, float height);
  /// A profile of (radius, height) points, from the bottom up, turned about the y axis.
  Vertices Lathe(const Vector3& base, const std::vector<Vector2>& profile, int sides = 12,
                 float depth_scale = 1);
  Vertices Ellipsoid(const Vector3& center, const Vector3& radii, int sides = 12);
  /// A ring that lies in the xz plane.
  Vertices Torus(const Vector3& center, float radius, float thickness, int sides = 16, float depth_scale = 1);
  /// A tube with closed ends.
  Vertices Tube(const std::vector<TubePoint>& points, const TubeStyle& style = {});
  Vertices Rod(const Vector3& from, const Vector3& to, float radius, int sides = 8);

  const std::vector<Vertex>& AllVertices() const { return Vertices_; }
  const std::vector<Part>& Parts() const { return Parts_; }

 private:
  Vertex MakeVertex(const Vector3& position, const Vector3& normal) const;
  Vertices Since(size_t first) { return Vertices(Vertices_).subspan(first); }
  void AddTriangle(size_t a, size_t b, size_t c);
  void SmoothNormals(size_t first_vertex, size_t first_index);

  std::vector<Vertex> Vertices_;
  std::vector<Part> Parts_{1};
  size_t CurrentPart_ = 0;
  Vector4 Color_{1, 1, 1, 1};
  Frame Frame_;
  int Bone_ = 0;
  bool Faceted_ = false;
};

}  // namespace media

/*
 * Builds greenery out of lathed, swept and rounded shapes and saves each plant as a model of its
 * own. Variety comes from Scatter, fed with loop counters and fixed seeds, so a changed seed or
 * count changes the look. Placement, paint and faceting stay set on the builder from one shape to
 * the next, which makes the order of calls matter. Where one colour is not enough, the vertices
 * that a shape returns are tinted after it is built.
 */
#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

/// A faceted ball of leaves, lighter on top.
void BuildFoliage(MeshBuilder& mesh, const Vector3& center, float radius, int seed) {
  mesh.Faceted(true).Place(center, Vector3(40 * Scatter(seed), 360 * Scatter(seed + 1), 0));
  for (Vertex& vertex : mesh.Ellipsoid({}, Vector3(1, 0.85f, 1) * radius, 8)) {
    // Maps the normal's height from -1..1 to 0..1, so faces that look down get the dark green and
    // faces that look up the light one. The second factor makes a whole ball up to 15% darker or
    // lighter than its neighbours.
    vertex.Color = Shade(Lerp(Rgb(0x3F7A48), Rgb(0x93C25E), 0.5f + 0.5f * vertex.Normal.y),
                         0.85f + 0.3f * Scatter(seed));
  }
  // Callers give their next shapes in the model's coordinates, as Tree does with its boughs, so
  // the ball's placement must not outlive it.
  mesh.Place({});
}

MeshBuilder PottedPlant() {
  MeshBuilder mesh;
  mesh.Use(Material::Fabric()).Faceted(true);
  mesh.Paint(0xC2704A).Lathe(
      {}, {{0.13f, 0}, {0.19f, 0.3f}, {0.21f, 0.3f}, {0.21f, 0.36f}, {0.18f, 0.36f}, {0.18f, 0.32f}}, 10);
  mesh.Paint(0x4A3426).Lathe({}, {{0.18f, 0.32f}, {0, 0.33f}}, 10);
  for (int leaf = 0; leaf < 15; ++leaf) {
    // Dividing by 14 takes the fifteen leaves from 0 to exactly 1. The first stand tall and close,
    // 0.95 up and 0.2 out; the last spread low, 0.4 up and 0.52 out.
    const float age = Share(leaf, 14), reach = Lerp(0.2f, 0.52f, age), rise = Lerp(0.95f, 0.4f, age);
    mesh.Place({0, 0.32f, 0}, {0, 137.5f * static_cast<float>(leaf), 0})
        .Paint(Lerp(Rgb(0x86B85A), Rgb(0x3F7A48), age));
    // Columns 0 to 2 are the left edge, the midrib and the right edge. Squaring puts the widest
    // place at about 0.7 of the length; the edges are raised to fold the leaf, and the sine passes
    // its peak at 0.8, so the tip droops.
    mesh.Surface(2, 6, [&](int column, int row) {
      const float along = Share(row, 6), half_width = 0.004f + 0.075f * Sin(180 * Square(along));
      const auto side = static_cast<float>(column - 1);
      return Vector3(side * half_width, rise * Sin(112 * along) + 0.35f * half_width * std::abs(side),
                     0.02f + reach * Square(along));
    });
  }
  return mesh;
}

MeshBuilder Tree() {
  MeshBuilder mesh;
  mesh.Faceted(true).Paint(DarkWood);
  mesh.Tube(
      {{{0, -0.05f, 0}, 0.32f}, {{0, 0.35f, 0}, 0.2f}, {{0.08f, 1.5f, 0}, 0.16f}, {{0, 2.8f, 0.05f}, 0.1f}},
      {.Sides = 7});
  BuildFoliage(mesh, {0, 3.4f, 0}, 1.15f, 0);
  for (int bough = 0; bough < 5; ++bough) {
    const Vector3 tip(Sin(72.0f * static_cast<float>(bough)), 2.4f + 0.45f * Scatter(bough),
                      Cos(72.0f * static_cast<float>(bough)));
    mesh.Paint(DarkWood).Rod({0.06f, 1.5f, 0}, tip, 0.06f, 5);
    BuildFoliage(mesh, tip, 0.7f + 0.2f * Scatter(bough + 9), bough + 2);
  }
  return mesh;
}

MeshBuilder Bush() {
  MeshBuilder mesh;
  // BuildFoliage draws from seed and seed + 1, so seeds two apart give the three balls no draw in
  // common.
  BuildFoliage(mesh, {0, 0.32f, 0}, 0.48f, 20);
  BuildFoliage(mesh, {0.42f, 0.2f, 0.1f}, 0.33f, 22);
  BuildFoliage(mesh, {-0.4f, 0.2f, -0.05f}, 0.36f, 24);
  return mesh;
}

/// A patch about a metre across.
MeshBuilder Flowers() {
  constexpr std::array Petals{0xFFFFFFu, 0xF59AB0u, 0xFFD860u, 0xB8A0F0u};
  MeshBuilder mesh;
  mesh.Use(Material::Fabric());
  for (int flower = 0; flower < 20; ++flower) {
    const Frame root = Frame{{}, Euler(0, 137.5f * static_cast<float>(flower), 0)} *
                       Frame{{0, 0, 0.55f * std::sqrt(Share(flower, 20))}};
    const Vector3 head(0, 0.18f + 0.16f * Scatter(flower), 0.04f);
    mesh.Place(root).Paint(Green).Rod({}, head, 0.004f, 3);
    mesh.Polygon(
        std::array<Vector3, 4>{{{}, {0.03f, 0.08f, -0.02f}, {0.1f, 0.15f, 0}, {0.06f, 0.05f, 0.02f}}});
    mesh.Place(root * Frame{head, Euler(30, 0, 0)}).Paint(Petals[flower % Petals.size()]);
    // Fifteen steps of 24 degrees close the circle. Every third point is drawn in to 0.022, which
    // cuts the rim into five petals, and row 1 gathers all points at the centre.
    mesh.Surface(15, 1, [](int column, int row) {
      const float angle = 24.0f * static_cast<float>(column), radius = column % 3 == 0 ? 0.022f : 0.05f;
      return row == 0 ? Vector3(Sin(angle), 0.3f, Cos(angle)) * radius : Vector3();
    });
    mesh.Paint(0xF0A030).Ellipsoid({0, 0.006f, 0}, {0.014f, 0.009f, 0.014f}, 5);
  }
  return mesh;
}

/// Level for ten metres round the origin, then rising into hills that hide the horizon.
MeshBuilder Lawn() {
  constexpr std::array Radii{46.0f, 38.0f, 30.0f, 23.0f, 17.0f, 13.0f, 10.0f, 7.5f, 5.0f, 3.0f, 1.5f, 0.0f};
  constexpr int Columns = 28;
  MeshBuilder mesh;
  const auto vertices = mesh.Faceted(true).Surface(Columns, Radii.size() - 1, [&](int column, int row) {
    const float angle = 360 * Share(column, Columns), radius = Radii[row];
    // The last column lies on the first, so the remainder gives both the same height and the ring
    // closes without a step. Ramp keeps the ground flat up to a radius of 10; from 36 outwards the
    // hills are 1.2 to 4.4 m high.
    const float hills =
        (2.2f + Sin(3 * angle) + 1.2f * Scatter(row * Columns + column % Columns)) * Ramp(10, 36, radius);
    return Vector3(Sin(angle) * radius, hills, Cos(angle) * radius);
  });
  for (size_t i = 0; i < vertices.size(); ++i)
    vertices[i].Color = Lerp(Rgb(0x78AC54), Rgb(0x8CBA5E), Scatter(static_cast<int>(i / 4)));
  return mesh;
}

}  // namespace

void MakePlants(const std::filesystem::path& folder) {
  SaveMesh(PottedPlant(), folder / "Plant.glb");
  SaveMesh(Tree(), folder / "Tree.glb");
  SaveMesh(Bush(), folder / "Bush.glb");
  SaveMesh(Flowers(), folder / "Flowers.glb");
  SaveMesh(Lawn(), folder / "Lawn.glb");
}

}  // namespace media

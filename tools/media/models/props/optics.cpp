// What light beams are played with, and the frame of the wall mirror.

#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

constexpr float ForkRadius = 0.27f;

/// A fluted column, whose brass stem ends 1.28 m up.
void MakeStand(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Paint(DarkWood).Box({0, 0.04f, 0}, {0.42f, 0.08f, 0.42f}, 0.015f);
  mesh.Paint(Cream).Lathe({}, {{0.18f, 0.08f}, {0.18f, 0.13f}, {0.13f, 0.17f}, {0, 0.17f}}, 20);
  mesh.Faceted(true).Lathe({}, {{0.115f, 0.17f}, {0.09f, 0.88f}}, 12);
  mesh.Faceted(false).Lathe({}, {{0.09f, 0.88f}, {0.15f, 0.93f}, {0.15f, 0.97f}, {0, 0.97f}}, 20);
  mesh.Paint(Brass).Torus({0, 0.86f, 0}, 0.095f, 0.014f);
  mesh.Lathe(
      {}, {{0.1f, 0.97f}, {0.03f, 1.02f}, {0.02f, 1.12f}, {0.042f, 1.17f}, {0.02f, 1.22f}, {0.02f, 1.28f}});
  SaveMesh(std::move(mesh), folder / "OpticStand.glb");
}

/// Half a hoop below the origin, with a pivot at either end of the x axis.
void MakeFork(const std::filesystem::path& folder) {
  std::vector<TubePoint> hoop;
  for (int step = 0; step <= 12; ++step) {
    const float angle = 180 * Share(step, 12);
    hoop.push_back({Vector3(Cos(angle), -Sin(angle), 0) * ForkRadius, 0.016f});
  }
  MeshBuilder mesh;
  mesh.Paint(Brass).Tube(hoop);
  for (const float side : {-1.0f, 1.0f}) mesh.Ellipsoid({side * ForkRadius, 0, 0}, Vector3(0.032f), 10);
  SaveMesh(std::move(mesh), folder / "OpticFork.glb");
}

/// The rim of a round glass of 0.42 m that faces +z.
void MakeRim(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Paint(Brass);
  for (const float side : {-1.0f, 1.0f}) mesh.Rod({side * 0.22f, 0, 0}, {side * ForkRadius, 0, 0}, 0.012f);
  mesh.Place({}, {90, 0, 0}).Torus({}, 0.215f, 0.02f, 28);
  SaveMesh(std::move(mesh), folder / "OpticRim.glb");
}

/// Shines down from its origin, and hangs from a ceiling 0.45 m above that.
void MakeLantern(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Paint(Brass).Lathe(
      {}, {{0.07f, 0}, {0.1f, 0}, {0.1f, 0.03f}, {0.075f, 0.05f}, {0.13f, 0.11f}, {0.13f, 0.13f}}, 16);
  mesh.Lathe({},
             {{0.14f, 0.24f}, {0.14f, 0.26f}, {0.05f, 0.34f}, {0.02f, 0.36f}, {0.02f, 0.42f}, {0.1f, 0.45f}},
             16);
  for (int bar = 0; bar < 6; ++bar) {
    mesh.Place({}, {0, 360 * Share(bar, 6), 0}).Rod({0.125f, 0.12f, 0}, {0.125f, 0.25f, 0}, 0.009f);
  }
  mesh.Place({}).Paint(0xFFFFF0).Lathe({}, {{0, 0.01f}, {0.07f, 0.01f}, {0.115f, 0.13f}, {0.115f, 0.25f}},
                                       16);
  SaveMesh(std::move(mesh), folder / "BeamLantern.glb");
}

/// A cut stone that turns about z, with a coloured collar 0.24 m out where each of its three beams leaves.
void MakePrism(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Place({}, {90, 0, 0}).Faceted(true);
  int vertex_number = 0;
  for (Vertex& vertex :
       mesh.Lathe({}, {{0, -0.15f}, {0.11f, -0.11f}, {0.2f, -0.02f}, {0.2f, 0.02f}, {0, 0.16f}}, 8)) {
    vertex.Color = Lerp(Rgb(0x8FB8E8), Rgb(0xFFFFFF), Scatter(vertex_number++ / 4));
  }
  mesh.Faceted(false).Paint(Brass).Torus({}, 0.2f, 0.016f, 24);
  const std::pair<float, uint32_t> collars[] = {{90, 0xE8382C}, {0, 0x30C858}, {-90, 0x3878F0}};
  for (const auto& [angle, color] : collars) {
    mesh.Place({}, {0, 0, angle}).Paint(color).Lathe({}, {{0.035f, 0.19f}, {0.062f, 0.27f}, {0, 0.25f}});
  }
  SaveMesh(std::move(mesh), folder / "Prism.glb");
}

/// Round a glass 2 m wide and 1.9 m high, whose middle is the origin.
void MakeMirrorFrame(const std::filesystem::path& folder) {
  constexpr Vector2 Half(1.04f, 0.99f);
  MeshBuilder mesh;
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Paint(Brass).Box({side * Half.x, 0, 0}, {0.1f, 2 * Half.y, 0.16f}, 0.025f);
    mesh.Box({0, side * Half.y, 0}, {2 * Half.x, 0.1f, 0.16f}, 0.025f);
    for (const float height : {-Half.y, Half.y}) {
      mesh.Paint(Brass).Box({side * Half.x, height, 0}, {0.18f, 0.18f, 0.19f}, 0.03f);
      mesh.Paint(Red).Ellipsoid({side * Half.x, height, 0.09f}, {0.04f, 0.04f, 0.025f}, 10);
    }
  }
  SaveMesh(std::move(mesh), folder / "MirrorFrame.glb");
}

}  // namespace

void MakeOptics(const std::filesystem::path& folder) {
  MakeStand(folder);
  MakeFork(folder);
  MakeRim(folder);
  MakeLantern(folder);
  MakePrism(folder);
  MakeMirrorFrame(folder);
}

}  // namespace media

// The furnishings of the monitor room. Each faces +z.

#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

constexpr Vector2 ScreenSize{1.44f, 0.81f};
constexpr uint32_t Bakelite = 0x2A2626;
constexpr uint32_t Enamel = 0x4C5A58;
constexpr uint32_t Amber = 0xFFB050;

/// Its origin is the middle of the screen, which is not part of it.
MeshBuilder Cabinet() {
  const Vector2 half = ScreenSize / 2.0f;
  MeshBuilder mesh;
  mesh.Paint(DarkWood).Box({0, -0.05f, -0.27f}, {ScreenSize.x + 0.12f, ScreenSize.y + 0.22f, 0.5f}, 0.03f);
  mesh.Paint(Bakelite);
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Box({side * (half.x + 0.015f), 0, 0}, {0.04f, ScreenSize.y + 0.07f, 0.05f}, 0.01f);
    mesh.Box({0, side * (half.y + 0.015f), 0}, {ScreenSize.x + 0.07f, 0.04f, 0.05f}, 0.01f);
  }
  const float panel = -half.y - 0.09f;
  for (int slit = 0; slit < 14; ++slit)
    mesh.Box({0.62f - 0.035f * slit, panel, -0.02f}, {0.014f, 0.06f, 0.01f});
  mesh.Use(Material::Metal()).Paint(Brass);
  for (const float x : {-0.4f, -0.52f}) mesh.Rod({x, panel, -0.02f}, {x, panel, 0.015f}, 0.028f, 12);
  mesh.Use(Material::Glow()).Paint(0xFF5040).Ellipsoid({-0.64f, panel, -0.018f}, Vector3(0.012f), 8);
  return mesh;
}

/// The sloping board of lamps, dials and switches, in its own frame: y runs up the slope.
void BuildControls(MeshBuilder& mesh) {
  constexpr std::array Lamps{Amber, 0x70D890u, 0x604828u, 0xE05848u, 0x305038u};
  mesh.Paint(Enamel).Box({0, 0, -0.03f}, {2.6f, 0.34f, 0.06f}, 0.015f);
  for (int i = 0; i < 20; ++i) {
    const float x = (i < 10 ? -1.2f : -0.42f) + 0.085f * i;
    mesh.Use(Material::Glow()).Paint(Lamps[static_cast<size_t>(Scatter(i + 40) * 4.99f)]);
    mesh.Ellipsoid({x, 0.08f, 0}, Vector3(0.016f), 8);
    mesh.Use(Material::Metal()).Paint(Steel);
    mesh.Rod({x, -0.05f, 0}, {x, Scatter(i) < 0.5f ? -0.075f : -0.025f, 0.05f}, 0.007f, 6);
    mesh.Use({}).Paint(Bakelite).Rod({x, -0.05f, 0}, {x, -0.05f, 0.008f}, 0.02f);
  }
  for (const float x : {-0.15f, 0.15f}) {
    mesh.Use({}).Paint(Bakelite).Box({x, 0.01f, 0}, {0.26f, 0.2f, 0.02f}, 0.008f);
    mesh.Rod({x, -0.06f, 0.014f}, {x + 0.3f * x + 0.02f, 0.06f, 0.014f}, 0.003f, 4);
    mesh.Use(Material::Glow()).Paint(0xC09858).Panel({x, 0.01f, 0.011f}, {0.21f, 0.15f});
  }
}

/// Its top, 0.86 m up, carries the two cabinets.
MeshBuilder Desk() {
  MeshBuilder mesh;
  mesh.Paint(DarkWood).Box({0, 0.83f, -0.1f}, {3.5f, 0.06f, 1.1f}, 0.015f);
  mesh.Box({0, 0.62f, 0.62f}, {2.8f, 0.05f, 0.5f}, 0.015f);
  mesh.Paint(Bakelite).Box({0, 0.4f, 0.1f}, {3.3f, 0.8f, 0.6f});
  for (const float x : {-1.3f, 1.3f}) mesh.Paint(DarkWood).Box({x, 0.3f, 0.6f}, {0.08f, 0.6f, 0.42f}, 0.01f);
  BuildControls(mesh.Place({0, 0.76f, 0.6f}, {-55, 0, 0}));
  return mesh;
}

/// A tape machine, 1.9 m tall.
MeshBuilder Recorder() {
  MeshBuilder mesh;
  mesh.Paint(Enamel).Box({0, 0.95f, 0}, {0.7f, 1.9f, 0.5f}, 0.025f);
  mesh.Paint(Bakelite).Box({0, 1.5f, 0.25f}, {0.6f, 0.55f, 0.02f}, 0.008f);
  for (int slit = 0; slit < 9; ++slit) mesh.Box({0, 0.2f + 0.06f * slit, 0.25f}, {0.5f, 0.02f, 0.01f});
  for (const float x : {-0.145f, 0.145f}) {
    mesh.Paint(Steel).Rod({x, 1.56f, 0.26f}, {x, 1.56f, 0.275f}, 0.125f, 20);
    mesh.Paint(DarkWood).Rod({x, 1.56f, 0.26f}, {x, 1.56f, 0.28f}, 0.08f + 0.15f * x, 20);
    mesh.Paint(Brass).Rod({x, 1.56f, 0.26f}, {x, 1.56f, 0.295f}, 0.022f);
  }
  mesh.Use(Material::Glow());
  for (int i = 0; i < 12; ++i) {
    mesh.Paint(Scatter(i + 7) < 0.55f ? Amber : 0x50381E)
        .Panel({-0.225f + 0.09f * (i % 6), i < 6 ? 1.08f : 0.98f, 0.252f}, {0.05f, 0.035f});
  }
  return mesh;
}

/// They hang from the origin, which is on the ceiling, and sag to both sides.
MeshBuilder Cables() {
  MeshBuilder mesh;
  mesh.Paint(Bakelite);
  for (int i = 0; i < 9; ++i) {
    const float end = -1.7f + 0.425f * i, sag = 0.5f + 0.3f * Scatter(i);
    const Vector3 from(0.3f * end, 0, 0.5f * Scatter(i + 20));
    mesh.Tube({{from, 0.014f},
               {{0.55f * end, -sag, 0.5f * from.z}, 0.014f},
               {{end, -0.85f, -0.1f}, 0.014f},
               {{end, -1.5f, -0.2f}, 0.014f}},
              {.Sides = 5, .Smoothing = 5});
  }
  return mesh;
}

/// Stands in for the engine's quad, and shows one side of the middle band of a picture.
MeshBuilder HalfPicture(float left_edge) {
  MeshBuilder mesh;
  for (Vertex& corner : mesh.Place({}, {0, 180, 0}).Panel({}, {1, 1})) {
    corner.Uv = Vector2(left_edge, 0.25f) + 0.5f * corner.Uv;
  }
  return mesh;
}

}  // namespace

void MakeMonitorRoom(const std::filesystem::path& folder) {
  SaveMesh(Cabinet(), folder / "MonitorCabinet.glb");
  SaveMesh(Desk(), folder / "MonitorDesk.glb");
  SaveMesh(Recorder(), folder / "Recorder.glb");
  SaveMesh(Cables(), folder / "Cables.glb");

  ModelFile halves;
  halves.AddMesh("Left", HalfPicture(0));
  halves.AddMesh("Right", HalfPicture(0.5f));
  halves.Save(folder / "ScreenHalves.glb");
}

}  // namespace media

// What hangs in the workshop: the rope board, the ribbon at its door and the rack under its ceiling.

#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

/// On two legs; its face is at z = 0.05 and is seen from -z. The origin is 1.05 m above the floor.
MeshBuilder RopeBoard() {
  MeshBuilder mesh;
  mesh.Paint(0x2F4A5E).Box({0, 0, 0.07f}, {1.2f, 1.4f, 0.04f});
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Paint(Wood).Box({side * 0.62f, -0.15f, 0.06f}, {0.06f, 1.8f, 0.1f}, 0.012f);
    mesh.Box({side * 0.62f, -1.02f, 0.06f}, {0.08f, 0.06f, 0.36f}, 0.012f);
    mesh.Box({0, side * 0.72f, 0.03f}, {1.24f, 0.06f, 0.16f}, 0.012f);
    mesh.Paint(Brass).Rod({side * 0.3f, 0.58f, -0.04f}, {side * 0.3f, 0.58f, 0.05f}, 0.03f, 10);
  }
  return mesh;
}

/// Hangs 0.085 m down from its origin.
MeshBuilder RopeLink() {
  MeshBuilder mesh;
  for (int twist = 0; twist < 3; ++twist) {
    mesh.Place({0, -0.085f * Share(2 * twist + 1, 6), 0}, {0, 0, 35}).Paint(twist == 1 ? 0xC9A468 : 0xE3C48A);
    mesh.Ellipsoid({}, {0.012f, 0.028f, 0.014f}, 6);
  }
  return mesh;
}

MeshBuilder Medal() {
  MeshBuilder mesh;
  mesh.Use(Material::Metal()).Paint(0xF0B030).Rod({0, 0, -0.008f}, {0, 0, 0.008f}, 0.085f, 20);
  mesh.Place({}, {90, 0, 0}).Paint(0xFFD860).Torus({}, 0.082f, 0.011f, 20);
  for (int ray = 0; ray < 5; ++ray) {
    mesh.Place({0, 0, -0.008f}, {0, 0, 360 * Share(ray, 5)}).Paint(0xFFF0B0);
    mesh.Lathe({}, {{0.022f, 0}, {0, 0.062f}}, 4, 0.5f);
  }
  return mesh;
}

/// Open at the top, with the origin on its floor.
MeshBuilder Basket() {
  MeshBuilder mesh;
  mesh.Use(Material::Fabric()).Paint(Red).Lathe({}, {{0, 0}, {0.15f, 0}, {0.19f, 0.11f}}, 14, 0.35f);
  mesh.Paint(Cream).Torus({0, 0.11f, 0}, 0.19f, 0.012f, 14, 0.35f);
  return mesh;
}

/// One coarse sheet for a cloth, 1.3 m along x.
MeshBuilder DoorRibbon() {
  constexpr int Columns = 20;
  MeshBuilder mesh;
  mesh.Use(Material::Fabric()).Paint(0xE0303C).Surface(Columns, 1, [](int column, int row) {
    const float along = Share(column, Columns);
    return Vector3(1.3f * along - 0.65f, (row == 0 ? -0.05f : 0.05f) - 0.09f * Sin(180 * along),
                   0.02f * Sin(540 * along));
  });
  return mesh;
}

/// A ring of pennants that hangs from its origin.
MeshBuilder CeilingRack() {
  constexpr std::array Colors{Red, Brass, Blue, Cream, Green};
  constexpr float Radius = 1, Drop = -0.55f;
  constexpr int Pennants = 25;
  MeshBuilder mesh;
  mesh.Paint(DarkWood).Torus({0, Drop, 0}, Radius, 0.025f, Pennants);
  for (int i = 0; i < Pennants; ++i) {
    mesh.Place({}, {0, 360 * Share(i, Pennants), 0});
    if (i % 5 == 0) mesh.Paint(Iron).Rod({}, {0, Drop, Radius}, 0.007f, 4);
    mesh.Use(Material::Fabric()).Paint(Colors[i % Colors.size()]);
    mesh.Polygon(
        std::array<Vector3, 3>{{{-0.1f, Drop, Radius}, {0.1f, Drop, Radius}, {0, Drop - 0.22f, Radius}}});
  }
  return mesh;
}

}  // namespace

void MakeWorkshop(const std::filesystem::path& folder) {
  SaveMesh(RopeBoard(), folder / "RopeBoard.glb");
  SaveMesh(RopeLink(), folder / "RopeLink.glb");
  SaveMesh(Medal(), folder / "Medal.glb");
  SaveMesh(Basket(), folder / "Basket.glb");
  SaveMesh(DoorRibbon(), folder / "DoorRibbon.glb");
  SaveMesh(CeilingRack(), folder / "CeilingRack.glb");
}

}  // namespace media

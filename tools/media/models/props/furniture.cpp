// Furniture stands on its origin and faces +z.

#include "media/kit/palette.h"
#include "media/models/measures.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

// Signs for the corners of a rectangle on the floor. Multiplied by a half spread of {0.52, 0,
// 0.22} they put the legs at 0.52 either way in x and 0.22 either way in z.
constexpr std::array<Vector3, 4> Corners{{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};

/// Four turned legs at the corners of a rectangle.
void BuildLegs(MeshBuilder& mesh, const Vector3& half_spread, float height) {
  // Profile heights are shares of the leg's height, but the radii are fixed, so the armchair's 0.2
  // m legs are as thick as the table's. No paint is set here: the legs take the colour the mesh
  // has at the call.
  for (const Vector3& corner : Corners) {
    mesh.Lathe(corner * half_spread,
               {{0.018f, 0},
                {0.034f, height * 0.68f},
                {0.022f, height * 0.73f},
                {0.038f, height * 0.79f},
                {0.034f, height}},
               8);
  }
}

MeshBuilder Table() {
  MeshBuilder mesh;
  mesh.Paint(Wood).Box({0, TableHeight - 0.02f, 0}, {1.2f, 0.04f, 0.6f}, 0.012f);
  mesh.Paint(DarkWood).Box({0, TableHeight - 0.08f, 0}, {1.06f, 0.09f, 0.46f});
  BuildLegs(mesh, {0.52f, 0, 0.22f}, TableHeight - 0.04f);
  return mesh;
}

MeshBuilder Armchair() {
  MeshBuilder mesh;
  BuildLegs(mesh.Paint(DarkWood), {0.3f, 0, 0.27f}, 0.2f);
  mesh.Paint(0x4F7A62).Box({0, 0.28f, 0}, {0.72f, 0.18f, 0.68f}, 0.03f);
  for (const float x : {-0.34f, 0.34f}) mesh.Box({x, 0.46f, 0.01f}, {0.15f, 0.36f, 0.68f}, 0.055f);
  mesh.Place({0, 0.66f, -0.31f}, {-9, 0, 0}).Box({}, {0.68f, 0.72f, 0.16f}, 0.06f);
  // A placement holds until the next one, so the tilt of the back must be cleared before the seat
  // cushion is added. The cushion's half width, 0.265, is where the arms begin: 0.34 - 0.075.
  mesh.Place({}).Paint(0x629074).Box({0, 0.41f, 0.06f}, {0.53f, 0.12f, 0.58f}, 0.04f);
  mesh.Place({0.04f, 0.61f, -0.16f}, {-20, 0, 8}).Paint(Brass).Box({}, {0.32f, 0.3f, 0.1f}, 0.045f);
  return mesh;
}

/// Books of many sizes, stood side by side from the left end of a shelf.
void BuildBooks(MeshBuilder& mesh, float y, float until_x, int seed) {
  constexpr std::array Covers{Red, Blue, Green, Brass, Cream, 0x7A4E78u};
  // The end is tested before a book is placed, so the last one may stand past until_x by up to its
  // own width, 0.07 at most. The smallest width, 0.035, keeps the loop moving.
  for (float x = -0.54f; x < until_x; ++seed) {
    const float width = 0.035f + 0.035f * Scatter(seed), height = 0.2f + 0.1f * Scatter(seed + 500);
    // The factor stays just under the six covers, so that a Scatter of 1 still gives index 5 and
    // not one past the end.
    mesh.Paint(Covers[static_cast<size_t>(Scatter(seed + 900) * 5.99f)])
        .Box({x + width / 2, y + height / 2, 0.02f}, {width - 0.004f, height, 0.2f});
    mesh.Paint(LampLight).Panel({x + width / 2, y + height * 0.75f, 0.122f}, {width - 0.014f, 0.018f});
    x += width;
  }
}

MeshBuilder Shelf() {
  MeshBuilder mesh;
  mesh.Paint(DarkWood).Box({0, 0.95f, -0.16f}, {1.16f, 1.9f, 0.02f});
  mesh.Paint(Wood).Box({0, 1.92f, 0}, {1.28f, 0.06f, 0.4f}, 0.018f);
  mesh.Box({0, 0.05f, 0}, {1.24f, 0.1f, 0.38f}, 0.012f);
  for (const float x : {-0.58f, 0.58f}) mesh.Box({x, 0.95f, 0}, {0.04f, 1.9f, 0.35f});
  // Height of each board and the x at which its books stop. The early stops at 0.12 and -0.05
  // leave room for the box and the vase below; the height times 100 also seeds the books, so the
  // rows differ.
  const std::pair<float, float> boards[] = {{0.1f, 0.46f}, {0.55f, 0.12f}, {1, 0.42f}, {1.45f, -0.05f}};
  for (const auto& [y, filled_until] : boards) {
    mesh.Paint(Wood).Box({0, y - 0.014f, 0}, {1.14f, 0.03f, 0.33f});
    BuildBooks(mesh, y, filled_until, static_cast<int>(y * 100));
  }
  mesh.Paint(Blue).Lathe(
      {0.3f, 1.45f, 0},
      {{0.045f, 0}, {0.09f, 0.1f}, {0.075f, 0.17f}, {0.03f, 0.23f}, {0.045f, 0.28f}, {0, 0.26f}});
  mesh.Paint(LightWood).Box({0.37f, 0.62f, 0}, {0.24f, 0.14f, 0.2f}, 0.01f);
  return mesh;
}

MeshBuilder Crate() {
  // Edge is how far the middle of a bar lies from the middle of the crate: (0.6 - 0.07) / 2 =
  // 0.265, which brings the bars' outer faces to 0.3.
  constexpr float Size = 0.6f, Bar = 0.07f, Edge = (Size - Bar) / 2;
  MeshBuilder mesh;
  mesh.Paint(LightWood).Box({0, Size / 2, 0}, Vector3(Size - 0.04f));
  mesh.Paint(Wood);
  for (int face = 0; face < 4; ++face) {
    const Frame frame{{0, Size / 2, 0}, Euler(0, 90.0f * static_cast<float>(face), 0)};
    mesh.Place(frame).Box({Edge, 0, Edge}, {Bar, Size, Bar}, 0.006f);
    for (const float y : {-Edge, Edge}) mesh.Box({0, y, Edge}, {Size - 2 * Bar, Bar, Bar}, 0.006f);
    // The brace is tilted within the face's own frame. Its length of 0.68 is a little more than
    // the diagonal of the 0.46 opening, about 0.65, so its ends are buried in the bars.
    mesh.Place(frame * Frame{{0, 0, Edge}, Euler(0, 0, 45)}).Box({}, {0.68f, 0.06f, 0.055f});
  }
  return mesh;
}

/// The present that Lirra carries.
MeshBuilder GiftBox() {
  constexpr float Size = CarriedBox::Size;
  MeshBuilder mesh;
  mesh.Paint(Cream).Box({0, 0.08f, 0}, {Size - 0.01f, 0.16f, Size - 0.01f}, 0.004f);
  mesh.Box({0, 0.155f, 0}, {Size, 0.04f, Size}, 0.004f);
  // One band serves both directions. It stands 2 mm proud of the lid on top and at the sides,
  // which keeps the two surfaces from coinciding.
  for (const float yaw : {0.0f, 90.0f})
    mesh.Place({}, {0, yaw, 0}).Paint(Red).Box({0, 0.089f, 0}, {0.035f, 0.176f, Size + 0.004f});
  for (const float sign : {-1.0f, 1.0f})
    mesh.Place({sign * 0.028f, 0.195f, 0}, {90, 0, 0}).Torus({}, 0.025f, 0.008f, 8, 0.7f);
  return mesh;
}

/// The handle turns about x: it rests leaning away from whoever stands in front, and is pulled towards them.
void MakeLever(const std::filesystem::path& folder) {
  constexpr float Top = Lever::PivotHeight;
  MeshBuilder base, handle;
  base.Paint(DarkWood).Box({0, 0.04f, 0}, {0.36f, 0.08f, 0.36f}, 0.02f);
  base.Box({0, Top - 0.035f, 0}, {0.3f, 0.05f, 0.32f}, 0.015f);
  base.Paint(Wood).Box({0, Top / 2 - 0.02f, 0}, {0.23f, Top - 0.06f, 0.25f}, 0.02f);
  base.Paint(Brass).Box({0, 0.44f, 0.125f}, {0.12f, 0.16f, 0.014f}, 0.005f);
  base.Faceted(true);
  for (const float x : {-0.035f, 0.035f})
    base.Rod({x - 0.012f, Top - 0.02f, 0}, {x + 0.012f, Top - 0.02f, 0}, 0.1f, 14);
  // Built upright from its own origin, so that the node's origin is the pivot and turning the node
  // swings the whole handle.
  handle.Paint(Steel).Rod({}, {0, Lever::Length, 0}, 0.013f);
  handle.Paint(0xD8403A).Ellipsoid({0, Lever::Length, 0}, Vector3(0.036f), 12);

  ModelFile model;
  model.AddMesh("Base", std::move(base));
  model.AddMesh("Handle", std::move(handle), {{0, Top, 0}, Euler(-Lever::Throw, 0, 0)});
  model.AddNode("Stand", {{0, 0, Lever::Distance}, Euler(0, 180, 0)});
  model.Save(folder / "Lever.glb");
}

}  // namespace

void MakeFurniture(const std::filesystem::path& folder) {
  SaveMesh(Table(), folder / "Table.glb");
  SaveMesh(Armchair(), folder / "Armchair.glb");
  SaveMesh(Shelf(), folder / "Shelf.glb");
  SaveMesh(Crate(), folder / "Crate.glb");
  SaveMesh(GiftBox(), folder / "GiftBox.glb");
  MakeLever(folder);
}

}  // namespace media

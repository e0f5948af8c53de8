// What hangs on a wall has its origin on the wall and faces +z.

#include "media/kit/paintings.h"
#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

/// Four bars round an opening of `size`.
void Surround(MeshBuilder& mesh, const Vector3& center, const Vector2& size, float width, float depth) {
  // The bars are centred half a width outside the opening, so their inner edges lie on it: with
  // 1.1 m and a width of 0.13 m, an upright runs from 0.55 to 0.68 m. The uprights reach half a
  // width into the cross bars, which are 6 mm deeper so that the overlapping faces do not
  // coincide.
  for (const float sign : {-1.0f, 1.0f}) {
    mesh.Box(center + Vector3(sign * (size.x + width) / 2, 0, 0), {width, size.y + width, depth}, width / 6);
    mesh.Box(center + Vector3(0, sign * (size.y + width) / 2, 0), {size.x + 2 * width, width, depth + 0.006f},
             width / 6);
  }
}

/// The wall needs no hole: behind the leaf is a pane of light.
void MakeDoor(const std::filesystem::path& folder) {
  constexpr Vector2 Opening(1.1f, 2.15f);
  MeshBuilder frame, leaf;
  // Centred at half its height, the opening starts at y = 0 and the lower bar lies beneath that
  // level.
  Surround(frame.Paint(DarkWood), {0, Opening.y / 2, 0.06f}, Opening, 0.13f, 0.14f);
  frame.Box({0, Opening.y + 0.16f, 0.08f}, {1.5f, 0.07f, 0.2f}, 0.02f);
  for (Vertex& vertex : frame.Use(Material::Glow()).Panel({0, Opening.y / 2, 0.05f}, Opening)) {
    // The colour is set per vertex and blends across the pane, from amber at the bottom to pale at
    // the top.
    vertex.Color = Rgb(vertex.Position.y > 1 ? 0xFFF4D8 : 0xF5C47C);
  }

  // The leaf extends from x = 0 to -1.1 m, which puts its origin on the edge it swings about.
  leaf.Paint(0x4F7A78).Box({-Opening.x / 2, Opening.y / 2, -0.02f}, {Opening.x, Opening.y, 0.04f});
  for (const float x : {-0.31f, -0.79f}) {
    // The panels share the leaf's middle plane but are 3 cm thicker, so they stand out 15 mm on
    // both faces.
    leaf.Paint(0x5E8C88).Box({x, 0.52f, -0.02f}, {0.36f, 0.66f, 0.07f}, 0.015f);
    leaf.Box({x, 1.54f, -0.02f}, {0.36f, 0.92f, 0.07f}, 0.015f);
  }
  leaf.Paint(Brass).Box({-1.01f, 0.97f, 0}, {0.06f, 0.18f, 0.016f}, 0.005f);
  leaf.Ellipsoid({-1.01f, 1, 0.04f}, {0.034f, 0.034f, 0.034f}, 10);

  ModelFile model;
  model.AddMesh("Frame", std::move(frame));
  // Moves the hinge edge to the side of the opening, which the shut leaf then fills from -0.55 to
  // 0.55 m. At this depth the backs of the panels are at 0.055 m, just in front of the pane of
  // light at 0.05 m.
  model.AddMesh("Leaf", std::move(leaf), {{Opening.x / 2, 0, 0.11f}});
  model.Save(folder / "Door.glb");
}

void MakeWindow(const std::filesystem::path& folder) {
  constexpr Vector2 Opening(1.1f, 1.3f);
  MeshBuilder mesh;
  Surround(mesh.Paint(Cream), {0, 0, 0.03f}, Opening, 0.08f, 0.08f);
  mesh.Box({0, 0, 0.03f}, {0.04f, Opening.y, 0.04f});
  mesh.Box({0, 0.2f, 0.03f}, {Opening.x, 0.04f, 0.036f});
  mesh.Paint(Wood).Box({0, -0.75f, 0.07f}, {1.4f, 0.05f, 0.16f}, 0.012f);
  mesh.Paint(Brass).Rod({-0.95f, 0.85f, 0.12f}, {0.95f, 0.85f, 0.12f}, 0.016f);
  for (const float sign : {-1.0f, 1.0f}) {
    mesh.Paint(Brass).Ellipsoid({sign * 0.96f, 0.85f, 0.12f}, Vector3(0.035f), 8);
    mesh.Paint(Red).Faceted(true).Surface(8, 6, [&](int column, int row) {
      // The curtain is narrowest, 0.16 m, at y = -0.35, where both ramps are zero, and widens
      // above and below as if tied there. Its outer edge stays at 0.88 m, so the width changes at
      // the inner edge alone.
      const float y = Lerp(-0.9f, 0.86f, Share(row, 6)),
                  width = 0.16f + 0.34f * Ramp(-0.35f, 0.9f, y) + 0.08f * Ramp(-0.35f, -0.9f, y);
      return Vector3(sign * (0.88f - width / 2) + width * (Share(column, 8) - 0.5f), y,
                     column % 2 == 0 ? 0.11f : 0.16f);
    });
    // Flat shading is for the folds; the rod's second ball and the view come after it.
    mesh.Faceted(false);
  }

  const Material view{.Name = "View", .Unlit = true, .TexturePng = PaintLandscape(384).EncodePng()};
  for (Vertex& vertex : mesh.Use(view).Paint(0xFFFFFF).Panel({0, 0, 0.012f}, Opening))
    vertex.Uv.x = 0.36f + 0.64f * vertex.Uv.x;
  SaveMesh(std::move(mesh), folder / "Window.glb");
}

void SavePicture(const Canvas& painting, const std::filesystem::path& path) {
  constexpr Vector2 Size(0.88f, 0.66f);
  MeshBuilder frame, canvas;
  // With its centre at half its depth, the frame's back lies on the wall, and the canvas is sunk 3
  // cm behind its front.
  Surround(frame.Paint(Brass), {0, 0, 0.025f}, Size, 0.07f, 0.05f);
  canvas.Use({.Name = "Painting", .TexturePng = painting.EncodePng()}).Panel({0, 0, 0.02f}, Size);

  ModelFile model;
  model.AddMesh("Frame", std::move(frame));
  model.AddMesh("Canvas", std::move(canvas));
  model.Save(path);
}

/// A shade that glows, brighter towards its open lower end.
void BuildShade(MeshBuilder& mesh, const Vector3& base, float bottom_radius, float top_radius, float height) {
  mesh.Use(Material::Glow());
  for (Vertex& vertex : mesh.Lathe(base, {{bottom_radius, 0}, {top_radius, height}})) {
    // The shade has rings just at its bottom and top, so comparing with half the height tells them
    // apart.
    vertex.Color = Rgb(vertex.Position.y > base.y + height / 2 ? 0xF2B268 : LampLight);
  }
  mesh.Paint(0xFFFBEA).Ellipsoid(base + Vector3(0, height * 0.3f, 0), Vector3(bottom_radius * 0.25f), 8);
  // Ends the glow and leaves brass as the colour. MakeLamps relies on this: the stems and brackets
  // it adds afterwards set neither.
  mesh.Use({}).Paint(Brass).Torus(base, bottom_radius, 0.008f, 12);
  mesh.Torus(base + Vector3(0, height, 0), top_radius, 0.008f, 12);
}

void MakeLamps(const std::filesystem::path& folder) {
  MeshBuilder hanging, standing, wall;
  // The shade's top is at -0.61 m with a radius of 0.1 m, which is where the brass profile starts.
  // The lamp hangs down from its origin.
  BuildShade(hanging, {0, -0.85f, 0}, 0.34f, 0.1f, 0.24f);
  hanging.Lathe({}, {{0.1f, -0.61f}, {0.012f, -0.55f}, {0.012f, -0.06f}, {0.09f, -0.03f}, {0.09f, 0}});
  SaveMesh(std::move(hanging), folder / "HangingLamp.glb");

  // This one stands on its origin, and its stem ends at 1.44 m, inside the shade that begins at
  // 1.38 m.
  BuildShade(standing, {0, 1.38f, 0}, 0.24f, 0.14f, 0.32f);
  standing.Lathe({}, {{0.17f, 0},
                      {0.17f, 0.025f},
                      {0.04f, 0.07f},
                      {0.016f, 0.14f},
                      {0.016f, 0.7f},
                      {0.032f, 0.74f},
                      {0.016f, 0.78f},
                      {0.014f, 1.44f}});
  SaveMesh(std::move(standing), folder / "StandingLamp.glb");

  BuildShade(wall, {0, 0.06f, 0.18f}, 0.11f, 0.065f, 0.16f);
  wall.Ellipsoid({0, -0.05f, 0}, {0.05f, 0.09f, 0.025f}, 10);
  // The arm dips away from the wall and then rises to end inside the shade, 3 cm above its lower
  // rim.
  wall.Tube({{{0, -0.05f, 0}, 0.01f},
             {{0, -0.1f, 0.1f}, 0.01f},
             {{0, -0.04f, 0.175f}, 0.01f},
             {{0, 0.09f, 0.18f}, 0.012f}},
            {.Sides = 6, .Smoothing = 3, .Facing = {1, 0, 0}});
  SaveMesh(std::move(wall), folder / "WallLamp.glb");
}

}  // namespace

void MakeFittings(const std::filesystem::path& folder) {
  MakeDoor(folder);
  MakeWindow(folder);
  SavePicture(PaintLandscape(384), folder / "Picture.glb");
  SavePicture(PaintSeascape(384), folder / "PictureSea.glb");
  MakeLamps(folder);
}

}  // namespace media

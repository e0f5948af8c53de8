// A small theatre. Its origin is on the floor under the arch, and the audience sits towards +z.
#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

// The same width and height as RoomLarge in MakeRooms. The arch and the sky span this whole
// section.
constexpr float RoomWidth = 10, RoomHeight = 4.2f;
constexpr float BoardsHeight = 0.3f;
constexpr float ApronDepth = 1.9f;
constexpr float BackdropDepth = 3;
constexpr Vector2 Opening{6, 3.6f};
// The outer edge of a shut curtain, 0.3 m behind the wing at the side of the opening.
constexpr float CurtainEdge = Opening.x / 2 + 0.3f;
constexpr uint32_t Velvet = 0xA3202E;

/// An upright disc that faces +z.
void Disc(MeshBuilder& mesh, const Vector3& center, float radius, int sides) {
  // The first corner is at +x and the rest follow anticlockwise as seen from +z, which sets the
  // facing. Four sides therefore give a diamond standing on its point, as the stars use.
  std::vector<Vector3> corners;
  for (int side = 0; side < sides; ++side)
    corners.push_back(center +
                      radius * Vector3(Cos(360 * Share(side, sides)), Sin(360 * Share(side, sides)), 0));
  mesh.Polygon(corners);
}

/// An upright triangle that faces +z, by the middle of its base.
void Peak(MeshBuilder& mesh, const Vector3& base, float width, float height) {
  const Vector3 half(width / 2, 0, 0);
  mesh.Polygon(std::array{base - half, base + half, base + Vector3(0, height, 0)});
}

/// Folded cloth along x, from the height `hem(share of the width)` up to `top`.
void Drape(MeshBuilder& mesh, const Vector2& span, float z, float top,
           const std::function<float(float)>& hem) {
  constexpr int Rows = 4, ColumnsPerFold = 6;
  // Whole folds only, about 0.26 m each: a span of 6 m gives 23 folds and 138 columns. A span
  // under 0.26 m would give no columns at all.
  const int columns = ColumnsPerFold * static_cast<int>((span.y - span.x) / 0.26f);
  const auto vertices = mesh.Use(Material::Fabric()).Surface(columns, Rows, [&](int column, int row) {
    const float across = Share(column, columns);
    // The integer division gives the six columns of a fold the same random depth. Neighbouring
    // folds still join, because the sine below is zero where one ends and the next begins. Row 0
    // is the hem; at the top the folds are 40% shallower.
    const float depth = (0.04f + 0.04f * Scatter(column / ColumnsPerFold)) * (1 - 0.4f * Share(row, Rows));
    return Vector3(Lerp(span.x, span.y, across), Lerp(hem(across), top, Share(row, Rows)),
                   z + depth * Sin(360 * Share(column, ColumnsPerFold)));
  });
  // The shade is painted into the vertices by how far each stands forward of z, so the hollows of
  // the folds are dark and the ridges bright.
  for (Vertex& vertex : vertices)
    vertex.Color = Shade(Rgb(Velvet), 0.4f + 0.6f * Ramp(-0.07f, 0.06f, vertex.Position.z - z));
}

MeshBuilder Boards() {
  constexpr int Planks = 36;
  constexpr float Depth = ApronDepth + BackdropDepth + 0.4f, Width = 7.2f;
  MeshBuilder mesh;
  for (int plank = 0; plank < Planks; ++plank) {
    mesh.Paint(Lerp(Rgb(0x7A5236), Rgb(0x9A6C44), Scatter(plank)))
        .Box({Width * (Share(2 * plank + 1, 2 * Planks) - 0.5f), BoardsHeight - 0.025f,
              ApronDepth - Depth / 2},
             {Width / Planks, 0.05f, Depth}, 0.006f);
  }
  // The body under the planks reaches 0.26 m, 1 cm into their undersides, and is 5 cm smaller on
  // each side, so the planks overhang it.
  mesh.Paint(0x3A2030).Box({0, BoardsHeight / 2 - 0.02f, ApronDepth - Depth / 2},
                           {Width - 0.1f, BoardsHeight - 0.04f, Depth - 0.1f});
  mesh.Paint(Brass).Box({0, BoardsHeight - 0.07f, ApronDepth - 0.04f}, {Width, 0.025f, 0.04f});
  for (int lamp = -5; lamp <= 5; ++lamp) {
    const Vector3 foot(0.62f * static_cast<float>(lamp), BoardsHeight, ApronDepth - 0.12f);
    // The bulb below switches the material to Glow, so each turn has to reset it or the next brass
    // foot would glow too.
    mesh.Use({}).Paint(Brass).Lathe(foot, {{0.06f, 0}, {0.035f, 0.02f}, {0.045f, 0.04f}}, 8);
    mesh.Use(Material::Glow()).Paint(LampLight).Ellipsoid(foot + Vector3(0, 0.065f, 0), Vector3(0.038f), 8);
  }
  return mesh;
}

MeshBuilder Arch() {
  MeshBuilder mesh;
  const float wing = (RoomWidth - Opening.x) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (Opening.x / 2 + 0.16f);
    // Each wing is 2 m wide and centred at x = 4 or -4, which fills the space from the opening at
    // 3 to the room's wall at 5.
    mesh.Paint(0x43284A).Box({side * (RoomWidth - wing) / 2, RoomHeight / 2, 0}, {wing, RoomHeight, 0.2f});
    mesh.Paint(Cream).Lathe({x, 0, 0.22f}, {{0.17f, 0.7f}, {0.14f, Opening.y - 0.3f}}, 10);
    mesh.Paint(Brass).Box({x, 0.35f, 0.2f}, {0.46f, 0.7f, 0.44f}, 0.03f);
    // The capital starts 2 cm below the top of the shaft, so no gap shows, and ends level with the
    // top of the opening. It keeps the brass of the plinth.
    mesh.Lathe({x, Opening.y - 0.32f, 0.22f}, {{0.17f, 0}, {0.15f, 0.05f}, {0.25f, 0.26f}, {0.25f, 0.32f}},
               10);
  }
  const float lintel = RoomHeight - Opening.y;
  mesh.Paint(0x43284A).Box({0, RoomHeight - lintel / 2, 0}, {Opening.x, lintel, 0.2f});
  mesh.Paint(Brass).Box({0, Opening.y + 0.1f, 0.2f}, {Opening.x + 1, 0.2f, 0.5f}, 0.04f);

  // Angles are in degrees, so 900 holds five half waves: five scallops, whose hem falls from 3.35
  // m at the joins to 3.07 m in the middle.
  const auto scallops = [](float across) { return Opening.y - 0.25f - 0.28f * std::abs(Sin(900 * across)); };
  Drape(mesh, {-Opening.x / 2, Opening.x / 2}, 0.1f, Opening.y, scallops);
  std::vector<TubePoint> fringe;
  // The fringe follows the same function as the hem. With 60 steps for 5 scallops, every twelfth
  // point lands exactly on a join and keeps it sharp.
  for (int i = 0; i <= 60; ++i)
    fringe.push_back({{Opening.x * (Share(i, 60) - 0.5f), scallops(Share(i, 60)), 0.17f}, 0.022f});
  mesh.Use({}).Paint(Brass).Tube(fringe, {.Sides = 5});
  return mesh;
}

/// One half, shut. Its origin is at its outer edge, so that a scale along x gathers it.
MeshBuilder Curtain(float side) {
  MeshBuilder mesh;
  // Reaches 0.1 m past the middle of the stage, so the two halves overlap by 0.2 m when shut. For
  // side 1 the cloth runs from -3.4 to 0, for side -1 from 0 to 3.4; min and max keep the span in
  // rising order, as Drape needs.
  const float inner = -side * (CurtainEdge + 0.1f);
  Drape(mesh, {std::min(inner, 0.0f), std::max(inner, 0.0f)}, 0, Opening.y,
        [](float) { return BoardsHeight; });
  return mesh;
}

void NightSky(MeshBuilder& mesh) {
  // The colour changes with height alone, so one column will do; the six rows give the gradient
  // its steps.
  const auto sky = mesh.Surface(1, 6, [](int column, int row) {
    return Vector3(RoomWidth * (Share(column, 1) - 0.5f), RoomHeight * Share(row, 6), 0);
  });
  for (Vertex& vertex : sky)
    vertex.Color = Lerp(Rgb(0xA8629C), Rgb(0x1E2460), Ramp(0.6f, 3.6f, vertex.Position.y));
  mesh.Use(Material::Glow()).Paint(0xFFF1C4);
  Disc(mesh, {1.95f, 2.95f, 0.02f}, 0.52f, 28);
  // The offsets of 100 and 200 give height and size their own random numbers. They stay separate
  // while there are no more than 100 stars.
  for (int star = 0; star < 70; ++star) {
    // At z = 0.01 the stars lie behind the moon at 0.02, which hides those it covers.
    Disc(mesh, {9 * (Scatter(star) - 0.5f), 2 + 2.1f * Scatter(star + 100), 0.01f},
         0.014f + 0.026f * Square(Scatter(star + 200)), 4);
  }
  mesh.Paint(0xEDD9A6);
  Disc(mesh, {2.12f, 3.08f, 0.025f}, 0.11f, 10);
  Disc(mesh, {1.8f, 2.76f, 0.025f}, 0.075f, 10);
}

/// Cut-outs in front of the sky. The castle's gate is left to a real door.
void Scenery(MeshBuilder& mesh) {
  // The flat layers are kept apart by z: hills at 0.04, keep at 0.07, towers at 0.09, roofs and
  // windows at 0.1, and trees from 0.25 forwards.
  mesh.Use({}).Paint(0x4A3F80).Surface(40, 1, [](int column, int row) {
    const float across = Share(column, 40),
                ridge = 1.35f + 0.28f * Sin(1100 * across) + 0.12f * Sin(2500 * across);
    return Vector3(RoomWidth * (across - 0.5f), row == 0 ? 0 : ridge, 0.04f);
  });
  mesh.Paint(0x6E6A9C).Panel({0, 1.4f, 0.07f}, {2, 2.8f});
  for (int merlon = -2; merlon <= 2; ++merlon)
    mesh.Panel({0.34f * static_cast<float>(merlon), 2.88f, 0.07f}, {0.2f, 0.16f});
  for (const auto& [x, height] : {std::pair{-1.15f, 3.0f}, {1.15f, 2.35f}}) {
    mesh.Use({}).Paint(0x817CB0).Panel({x, height / 2, 0.09f}, {0.56f, height});
    Peak(mesh.Paint(0x8C3552), {x, height, 0.1f}, 0.78f, 0.7f);
    mesh.Use(Material::Glow()).Paint(0xFFD27A).Panel({x, height - 0.45f, 0.1f}, {0.13f, 0.26f});
  }
  mesh.Use({});
  for (int tree = 0; tree < 10; ++tree) {
    const int row = tree / 2;
    // Trees come in pairs, right then left. Each further pair stands 0.4 m wider and 0.36 m nearer
    // the seats, which leaves the view to the castle open.
    const Vector3 foot((tree % 2 == 0 ? 1.0f : -1.0f) * (1.85f + 0.4f * static_cast<float>(row)),
                       BoardsHeight, 0.25f + 0.36f * static_cast<float>(row));
    const float size = 0.75f + 0.12f * static_cast<float>(row) + 0.2f * Scatter(tree);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
      mesh.Paint(Shade(Rgb(row % 2 == 0 ? 0x2C5A62 : 0x23484F), 1 + 0.18f * tier));
      // The tiers rise by half the size but are 0.9 of it high, so they overlap; 1 cm in z puts
      // each upper tier in front of the one below.
      Peak(mesh, foot + Vector3(0, 0.5f * size * tier, 0.01f * tier), size * (1 - 0.22f * tier), 0.9f * size);
    }
  }
}

MeshBuilder Backdrop() {
  MeshBuilder mesh;
  NightSky(mesh);
  Scenery(mesh);
  // A border in the sky's colour hides the ceiling from the seats.
  mesh.Use(Material::Glow())
      .Paint(0x0E1040)
      .Panel({0, RoomHeight - 0.4f, BackdropDepth / 2}, {RoomWidth, 0.8f});
  return mesh;
}

}  // namespace

void MakeTheatre(const std::filesystem::path& folder) {
  ModelFile model;
  model.AddMesh("Boards", Boards());
  model.AddMesh("Arch", Arch());
  // Left and right are those of someone on the stage who faces the seats, so the left half hangs
  // at +x. The halves overlap in the middle and so get different depths.
  model.AddMesh("LeftCurtain", Curtain(1), {{CurtainEdge, 0, -0.2f}});
  model.AddMesh("RightCurtain", Curtain(-1), {{-CurtainEdge, 0, -0.25f}});
  model.AddMesh("Backdrop", Backdrop(), {{0, 0, -BackdropDepth}});
  model.Save(folder / "Theatre.glb");
}

}  // namespace media

// The shogi table and what lies on it. All of it faces as Player 1 does: +z is towards the character.

#include "media/kit/palette.h"
#include "media/models/measures.h"
#include "media/models/models.h"
#include "media/models/shogi/piece_faces.h"

namespace media {
namespace {

using namespace palette;

constexpr uint32_t Player1Color = 0x3F86C8, Player2Color = 0xD0584A;
constexpr float PieceThickness = 0.024f;
constexpr float Top = ShogiTable::Cell(1, 1).y - PieceThickness / 2;
/// Clockwise from above, from the left shoulder.
const std::vector<Vector2> PieceOutline{
    {-0.038f, 0.028f}, {0, 0.042f}, {0.038f, 0.028f}, {0.038f, -0.038f}, {-0.038f, -0.038f}};

/// A point of the character's space, in the table's, at the height of the playing surface.
Vector3 OnTable(const Vector3& place) { return {-place.x, Top, ShogiTable::Distance - place.z}; }

/// The origin is in its middle, so that it can lie on either face. Its back is in Player 1's colour and its
/// front in Player 2's: the edge that the player sees tells whose it is.
MeshBuilder Piece(Animal upper, Animal lower) {
  constexpr float Width = 2 * FaceSize + 32;
  Canvas picture(Width, FaceSize, Rgb(0xFFFFFF));  // the strip on the right stays white, for the edges
  PaintFace(picture, upper, 0);
  PaintFace(picture, lower, FaceSize);

  MeshBuilder mesh;
  mesh.Use({.Name = "Piece", .TexturePng = picture.EncodePng()});
  for (Vertex& vertex : mesh.Prism({0, -PieceThickness / 2, 0}, PieceOutline, PieceThickness)) {
    if (std::abs(vertex.Normal.y) < 0.5f) {
      vertex.Uv = {1 - 16 / Width, 0.5f};
      vertex.Color = Rgb(vertex.Normal.z > 0.5f    ? Player2Color
                         : vertex.Normal.z < -0.5f ? Player1Color
                                                   : Cream);
    } else {
      const float across =
          0.5f + vertex.Normal.y * vertex.Position.x / 0.078f + (vertex.Normal.y < 0 ? 1 : 0);
      vertex.Uv = {across * FaceSize / Width, (0.0425f - vertex.Position.z) / 0.081f};
    }
  }
  return mesh;
}

/// A collar round a piece, to be tinted.
MeshBuilder Halo() {
  std::vector<Vector2> outline = PieceOutline;
  for (Vector2& corner : outline) corner *= 1.3f;
  MeshBuilder mesh;
  mesh.Use(Material::Glow()).Prism({0, -0.008f, 0}, outline, 0.016f);
  return mesh;
}

/// A flat patch whose top is `sunk` below the playing surface.
void Inlay(MeshBuilder& mesh, uint32_t color, const Vector3& center, const Vector2& size, float sunk) {
  mesh.Paint(color).Box(center - Vector3(0, sunk + 0.002f, 0), {size.x, 0.004f, size.y});
}

void BuildBoard(MeshBuilder& mesh) {
  Inlay(mesh, 0x4A2E1E, {0, Top, 0}, {0.326f, 0.426f}, 0.001f);
  for (int x = 1; x <= 3; ++x) {
    for (int y = 1; y <= 4; ++y) {
      const uint32_t color = y == 1 ? 0xD9A890 : y == 4 ? 0xA9BCC8 : 0xD6BF90;  // the home rows are tinted
      Inlay(mesh, color, OnTable(ShogiTable::Cell(x, y)), {0.096f, 0.096f}, 0);
    }
  }
}

void BuildStand(MeshBuilder& mesh, uint32_t felt, Vector3 (*slot)(int, int)) {
  const Vector3 center = OnTable((slot(1, 1) + slot(4, 2)) / 2.0f);
  Inlay(mesh, Brass, center, {0.356f, 0.19f}, 0.001f);
  Inlay(mesh, felt, center, {0.346f, 0.18f}, 0);
}

MeshBuilder Table() {
  MeshBuilder mesh;
  mesh.Paint(Wood).Box({0, Top - 0.017f, 0}, {1.3f, 0.03f, 0.5f}, 0.008f);
  mesh.Paint(DarkWood).Box({0, Top - 0.062f, -0.21f}, {1.2f, 0.06f, 0.02f});
  for (const float x : {-0.6f, 0.6f}) {
    mesh.Box({x, Top - 0.087f, 0}, {0.03f, 0.11f, 0.42f});
    for (const float z : {-0.2f, 0.2f})
      mesh.Lathe({x, 0, z},
                 {{0.018f, 0}, {0.032f, 0.48f}, {0.022f, 0.52f}, {0.036f, 0.56f}, {0.034f, Top - 0.03f}}, 8);
  }
  BuildBoard(mesh);
  BuildStand(mesh, 0x35597C, ShogiTable::Player1Slot);
  BuildStand(mesh, 0x8E3C36, ShogiTable::Player2Slot);
  return mesh;
}

/// The drawer that the pieces are swept into. Its origin is the knob by which it is pulled.
MeshBuilder PieceBox() {
  constexpr float Middle = ShogiTable::BoxKnob.x;
  MeshBuilder mesh;
  mesh.Paint(LightWood).Box({Middle, -0.05f, -0.16f}, {1.12f, 0.01f, 0.3f});
  for (const float z : {-0.015f, -0.305f}) mesh.Box({Middle, -0.01f, z}, {1.12f, 0.09f, 0.01f});
  for (const float x : {-0.555f, 0.555f}) mesh.Box({Middle + x, -0.01f, -0.16f}, {0.01f, 0.09f, 0.3f});
  for (const float x : {0.0f, 2 * Middle}) mesh.Paint(Brass).Ellipsoid({x, 0, 0}, Vector3(0.014f), 8);
  return mesh;
}

/// Its origin is where it is held, at the height of a piece's middle.
MeshBuilder Brush() {
  MeshBuilder mesh;
  mesh.Paint(0xE2C78C).Box({0, -0.003f, 0}, {0.34f, 0.018f, 0.022f});
  mesh.Paint(DarkWood).Box({0, 0.014f, 0}, {0.35f, 0.016f, 0.03f}, 0.005f);
  return mesh;
}

}  // namespace

void MakeShogiSet(const std::filesystem::path& folder) {
  using enum Animal;
  const std::filesystem::path set = folder / "Shogi";
  SaveMesh(Piece(Lion, Lion), set / "Lion.glb");
  SaveMesh(Piece(Elephant, Elephant), set / "Elephant.glb");
  SaveMesh(Piece(Giraffe, Giraffe), set / "Giraffe.glb");
  SaveMesh(Piece(Chick, Hen), set / "Chick.glb");
  SaveMesh(Halo(), set / "Halo.glb");
  SaveMesh(Table(), set / "Table.glb");
  SaveMesh(PieceBox(), set / "Box.glb");
  SaveMesh(Brush(), set / "Brush.glb");
}

}  // namespace media

/*
 * Builds the floor, walls and ceiling of three sizes of room, plus a rug and a square of paving,
 * and saves each result as a .glb file. One wall's paper and panelling are modelled facing +z and
 * repeated through four turned frames; the ceiling then joins the woodwork, and floor, paper and
 * woodwork are saved as separate meshes. A MeshBuilder keeps its frame and paint from one shape to
 * the next, so the order of the Place, Paint and shape calls matters.
 */
#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

// The panelling ends and the wallpaper begins at this height, so Paper and Panelling must share it
// or a gap opens between them.
constexpr float DadoHeight = 0.95f;

/// A level rectangle between two (x, z) corners that faces up.
void Tile(MeshBuilder& mesh, const Vector2& low, const Vector2& high, float y) {
  // The y of a Vector2 holds z here. The corners run anticlockwise as seen from above, which makes
  // the face point up.
  mesh.Polygon(std::array<Vector3, 4>{
      {{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}});
}

/// Staggered boards of slightly different shades, with dark joints between them.
MeshBuilder Floorboards(const Vector3& size) {
  constexpr float Width = 0.25f, Length = 1.6f, Joint = 0.004f;
  const Vector2 half(size.x / 2, size.z / 2);
  MeshBuilder mesh;
  // This dark sheet lies 3 mm under the boards and shows through the gaps between them.
  Tile(mesh.Paint(0x5E4028), -half, half, -0.003f);
  int board = 0;
  // Only whole rows are laid: 6 m gives 24. A width that is not a multiple of 0.25 m would leave a
  // dark strip at the +x side.
  for (int row = 0; row < static_cast<int>(size.x / Width); ++row) {
    const float x = static_cast<float>(row) * Width - half.x;
    // Rows start 0, 2, 4, 1 or 3 fifths of a board outside the floor, so the end joints of
    // neighbouring rows never line up. The max and min below trim the end boards to the floor.
    for (float z = -half.y - Length * Share(row * 2 % 5, 5); z < half.y - Joint; z += Length) {
      mesh.Paint(Lerp(Rgb(0xA97A4C), Rgb(0xC4955F), Scatter(++board)));
      Tile(mesh, {x + Joint, std::max(z + Joint, -half.y)},
           {x + Width - Joint, std::min(z + Length - Joint, half.y)}, 0);
    }
  }
  return mesh;
}

/// Pale stripes, for a renderer's colour to tint. The wall runs along x and faces +z.
void Paper(MeshBuilder& mesh, float length, float height) {
  const int stripes = static_cast<int>(length * 5);
  for (int stripe = 0; stripe < stripes; ++stripe) {
    // A 6 m wall has 30 stripes, and the first is centred at 6 * (1/60 - 0.5) = -2.9, half a
    // stripe in from the end.
    const Vector3 center(length * (Share(2 * stripe + 1, 2 * stripes) - 0.5f), (height + DadoHeight) / 2, 0);
    mesh.Paint(stripe % 2 == 0 ? 0xFFFFFF : 0xF3F0EA)
        .Panel(center, {length * Share(1, stripes), height - DadoHeight});
  }
}

void Panelling(MeshBuilder& mesh, float length, float height) {
  mesh.Paint(0x7E5436).Panel({0, DadoHeight / 2, 0.005f}, {length, DadoHeight});
  // Rounding down keeps the pitch at 0.66 m or more: 6 m gives 9 panels, 0.667 m apart and 0.527 m
  // wide.
  const int panels = static_cast<int>(length / 0.66f);
  for (int panel = 0; panel < panels; ++panel) {
    mesh.Paint(Wood).Box({length * (Share(2 * panel + 1, 2 * panels) - 0.5f), 0.54f, 0},
                         {length * Share(1, panels) - 0.14f, 0.58f, 0.05f}, 0.018f);
  }
  mesh.Paint(DarkWood).Box({0, 0.06f, 0}, {length, 0.18f, 0.07f}, 0.012f);
  mesh.Box({0, DadoHeight, 0}, {length, 0.06f, 0.08f}, 0.015f);
  mesh.Box({0, height - 0.05f, 0}, {length, 0.24f, 0.2f}, 0.07f);
  // The post stands at the +x end alone, because the next wall round the room brings the post for
  // the other end.
  mesh.Box({length / 2, height / 2, 0}, {0.26f, height, 0.26f}, 0.03f);
}

void Ceiling(MeshBuilder& mesh, const Vector3& size) {
  mesh.Place({0, size.y, 0}, {90, 0, 0}).Paint(Cream).Panel({}, {size.x, size.z});
  // Back to the room's own frame, or the beams would be turned with the ceiling panel.
  mesh.Place({}).Paint(DarkWood);
  // An even number of beams leaves the middle free for a lamp.
  const int beams = 2 * static_cast<int>(std::lround(size.z / 4));
  // A depth of 6 m gives lround(1.5) = 2, so 4 beams, at z = -2.25, -0.75, 0.75 and 2.25.
  for (int beam = 0; beam < beams; ++beam) {
    mesh.Box({0, size.y - 0.04f, size.z * (Share(2 * beam + 1, 2 * beams) - 0.5f)}, {size.x, 0.2f, 0.16f},
             0.02f);
  }
}

void SaveRoom(const Vector3& size, const std::filesystem::path& path) {
  MeshBuilder paper, woodwork;
  for (int wall = 0; wall < 4; ++wall) {
    const float length = wall % 2 == 0 ? size.x : size.z, distance = (wall % 2 == 0 ? size.z : size.x) / 2;
    // The right-hand frame applies first: the wall moves back from the middle, then swings round
    // it, so it ends up facing inwards.
    const Frame frame = Frame{{}, Euler(0, 90.0f * static_cast<float>(wall), 0)} * Frame{{0, 0, -distance}};
    Paper(paper.Place(frame), length, size.y);
    Panelling(woodwork.Place(frame), length, size.y);
  }
  Ceiling(woodwork, size);

  ModelFile model;
  model.AddMesh("Floor", Floorboards(size));
  model.AddMesh("Wallpaper", std::move(paper));
  model.AddMesh("Woodwork", std::move(woodwork));
  model.Save(path);
}

void MakeRug(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  const std::pair<float, uint32_t> rings[] = {{1, Cream},    {0.96f, Red},   {0.84f, Brass},
                                              {0.81f, Blue}, {0.62f, Cream}, {0.59f, Red},
                                              {0.2f, Brass}, {0.12f, Blue},  {0, 0}};
  // Each ring is a flat band from its own radius to the next one's, so the bands can share one
  // height without overlapping. The last entry only closes the middle; its colour is not used.
  for (size_t i = 0; i + 1 < std::size(rings); ++i) {
    mesh.Paint(rings[i].second)
        .Lathe({}, {{rings[i].first * 1.3f, 0.006f}, {rings[i + 1].first * 1.3f, 0.006f}}, 32);
  }
  for (int diamond = 0; diamond < 16; ++diamond) {
    mesh.Place({0, 0.009f, 0}, {0, 22.5f * static_cast<float>(diamond), 0}).Paint(Cream);
    mesh.Polygon(
        std::array<Vector3, 4>{{{0, 0, 0.84f}, {-0.06f, 0, 0.93f}, {0, 0, 1.02f}, {0.06f, 0, 0.93f}}});
    if (diamond % 2 == 0) {
      mesh.Paint(Brass).Polygon(
          std::array<Vector3, 4>{{{0, 0, 0.3f}, {-0.08f, 0, 0.45f}, {0, 0, 0.7f}, {0.08f, 0, 0.45f}}});
    }
  }
  SaveMesh(std::move(mesh), folder / "Rug.glb");
}

/// Three metres square, to lay over the boards or the lawn.
void MakePaving(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  Tile(mesh.Paint(0x6E675E), Vector2(-1.5f), Vector2(1.5f), 0.003f);
  for (int tile = 0; tile < 36; ++tile) {
    const int column = tile % 6, row = tile / 6;
    const Vector2 corner = Vector2(column, row) * 0.5f - 1.5f;
    mesh.Paint(Shade(Rgb((column + row) % 2 == 0 ? 0xD8CFBE : 0xA39E98), 0.92f + 0.12f * Scatter(tile)));
    // The inset of 8 mm on each side leaves joints 16 mm wide, where the darker sheet 3 mm below
    // shows.
    Tile(mesh, corner + 0.008f, corner + 0.492f, 0.006f);
  }
  SaveMesh(std::move(mesh), folder / "Paving.glb");
}

}  // namespace

void MakeRooms(const std::filesystem::path& folder) {
  SaveRoom({6, 3.2f, 6}, folder / "RoomSmall.glb");
  SaveRoom({8, 3.4f, 8}, folder / "RoomMedium.glb");
  SaveRoom({10, 4.2f, 12}, folder / "RoomLarge.glb");
  MakeRug(folder);
  MakePaving(folder);
}

}  // namespace media

// The garden's fence and gate, and the flowers that Lirra brings.

#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

constexpr uint32_t Whitewash = 0xFAF6EC;

/// Runs along +x from the origin.
MeshBuilder Pickets(float length) {
  // Rounds down: the 4 m fence gets 23 pickets and a gate leaf of 0.74 m gets 4. Anything shorter
  // than 0.17 m gets rails alone.
  const int count = static_cast<int>(length / 0.17f);
  MeshBuilder mesh;
  mesh.Faceted(true).Paint(Whitewash);
  for (const float y : {0.25f, 0.62f}) mesh.Box({length / 2, y, 0.025f}, {length, 0.06f, 0.025f});
  for (int i = 0; i < count; ++i) {
    // Each picket stands in the middle of its equal share of the length, so half a gap is left at
    // either end. Four sides and the flattening to 0.3 turn the lathed shape into a pointed board.
    mesh.Lathe({length * Share(2 * i + 1, 2 * count), 0.04f, 0}, {{0.05f, 0}, {0.05f, 0.74f}, {0, 0.84f}}, 4,
               0.3f);
  }
  return mesh;
}

void BuildBloom(MeshBuilder& mesh, const Vector3& center, float radius, int seed) {
  constexpr std::array Petals{0xF2708Cu, 0xFFC2D0u, 0xFFFFFFu, 0xFFD860u};
  mesh.Paint(Petals[seed % Petals.size()]).Ellipsoid(center, Vector3(radius), 6);
}

Vector3 ScatterAround(int seed) {
  return Vector3(Scatter(seed), Scatter(seed + 300), Scatter(seed + 600)) * 2.0f - 1.0f;
}

/// A rose arch, 1.6 m wide. "Left" and "Right" open by turning about y.
void MakeGate(const std::filesystem::path& folder) {
  constexpr float HalfWidth = 0.8f, Spring = 1.75f;
  constexpr int Tufts = 40;
  // Follows the hoop as t goes from 0 to 1: up the left post until 0.28, round the half circle
  // until 0.72, then down the right post. At 0.14 it is halfway up, at (-0.8, 0.875), and at 0.5
  // it is at the crown, 0.8 above Spring.
  const auto along_arch = [](float t) {
    const float bend = Clamp01((t - 0.28f) / 0.44f), climb = Clamp01(std::min(t, 1 - t) / 0.28f);
    return Vector3(-HalfWidth * Cos(180 * bend), Spring * climb + HalfWidth * Sin(180 * bend), 0);
  };

  MeshBuilder arch;
  std::vector<TubePoint> hoop;
  for (int i = 0; i <= Tufts; ++i) hoop.push_back({along_arch(Share(i, Tufts)), 0.045f});
  arch.Paint(Whitewash).Tube(hoop, {.Sides = 6});
  arch.Faceted(true);
  // Leaving out four points at each end keeps the feet of the posts bare: at i = 4, t is 0.1 and
  // the height about 0.63 m.
  for (int i = 4; i <= Tufts - 4; ++i) {
    const Vector3 tuft = hoop[i].Position + ScatterAround(i) * 0.06f;
    arch.Paint(Lerp(Rgb(0x3F7A48), Rgb(0x7FB456), Scatter(i)))
        .Ellipsoid(tuft, Vector3(0.11f + 0.05f * Scatter(i + 9)), 6);
    BuildBloom(arch, tuft + ScatterAround(i + 50) * 0.08f + Vector3(0, 0, -0.12f), 0.055f, i);
  }

  ModelFile model;
  model.AddMesh("Arch", std::move(arch));
  // Each leaf has its origin at its hinge, 0.75 from the middle, and is 0.74 long. The right one
  // is turned round to run back towards the left, which leaves 2 cm between them.
  model.AddMesh("Left", Pickets(HalfWidth - 0.06f), {{0.05f - HalfWidth, 0, 0}});
  model.AddMesh("Right", Pickets(HalfWidth - 0.06f), {{HalfWidth - 0.05f, 0, 0}, Euler(0, 180, 0)});
  model.Save(folder / "Gate.glb");
}

/// A little basket of flowers, as wide as the gift box so that it fits her hands too.
MeshBuilder Posy() {
  MeshBuilder mesh;
  mesh.Paint(LightWood).Lathe({}, {{0, 0}, {0.075f, 0}, {0.1f, 0.12f}}, 12);
  mesh.Paint(0x4E9BD8).Torus({0, 0.08f, 0}, 0.092f, 0.01f, 12);
  mesh.Paint(Green).Ellipsoid({0, 0.13f, 0}, {0.11f, 0.05f, 0.11f}, 8);
  for (int i = 0; i < 18; ++i) {
    // The square root spreads the blooms evenly over the dome instead of crowding them at the top,
    // and the golden angle of 137.5 degrees keeps them from lining up in rows.
    mesh.Place({0, 0.11f, 0}, {78 * std::sqrt(Share(i, 18)), 137.5f * static_cast<float>(i), 0});
    BuildBloom(mesh, {0, 0.105f, 0}, 0.028f, i);
  }
  return mesh;
}

}  // namespace

void MakeGarden(const std::filesystem::path& folder) {
  SaveMesh(Pickets(4), folder / "Fence.glb");
  MakeGate(folder);
  SaveMesh(Posy(), folder / "Posy.glb");
}

}  // namespace media

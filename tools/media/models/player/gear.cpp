/*
 * Models a wheelchair, a hand-held switch with a dial, and a chain link, and saves each to its own
 * file. A MeshBuilder keeps its place, colour and material until they are changed, so the order of
 * the calls decides how a part looks and where it lands. The sides of the chair come from one
 * function that mirrors its points, while the switch is split into several meshes so that the
 * parts of its dial hang from a node of their own.
 */
#include "media/kit/palette.h"
#include "media/models/character/rig.h"
#include "media/models/measures.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

void BuildWheel(MeshBuilder& mesh, const Vector3& hub, float radius, int spokes) {
  // The wheel is built lying flat around y, and the quarter turn about z lays its axle along x.
  mesh.Place(hub, {0, 0, 90});
  // The ring's radius is reduced by the tyre's thickness so that the outside measures exactly
  // `radius`. With the hubs as high as the radii, 0.3 and 0.09 m, both wheels touch the ground at
  // y = 0.
  mesh.Paint(0x35302E).Torus({}, radius - 0.016f, 0.016f, 24);
  mesh.Paint(Brass).Torus({}, radius - 0.034f, 0.008f, 24);
  mesh.Ellipsoid({}, {0.028f, 0.028f, 0.028f}, 8);
  for (int spoke = 0; spoke < spokes; ++spoke) {
    const float angle = 360 * Share(spoke, spokes);
    mesh.Paint(Steel).Rod({}, Vector3(Sin(angle), 0, Cos(angle)) * (radius - 0.034f), 0.004f, 4);
  }
  // Without this reset the next parts of the chair would be placed relative to the hub.
  mesh.Place({});
}

void BuildChairSide(MeshBuilder& mesh, Side side) {
  const auto at = [&](float x, float y, float z) { return OnSide(side, {x, y, z}); };
  // Bends a pipe in a plane of constant x; the points hold height and depth, not x and y.
  const auto pipe = [&](float x, std::initializer_list<Vector2> heights_and_depths) {
    std::vector<TubePoint> points;
    for (const Vector2& point : heights_and_depths) points.push_back({at(x, point.x, point.y), 0.013f});
    mesh.Paint(Iron).Tube(points, {.Facing = {1, 0, 0}});
  };
  const Vector3 handle = OnSide(side, Wheelchair::Handle);
  // `pipe` mirrors x itself, so it is given the unmirrored Handle.x. The x of `handle` is mirrored
  // already and would be flipped twice.
  pipe(Wheelchair::Handle.x,
       {{0.3f, -0.26f}, {handle.y - 0.04f, -0.32f}, {handle.y, -0.35f}, {handle.y, handle.z}});
  pipe(0.21f, {{0.43f, -0.28f}, {0.43f, 0.24f}, {0.39f, 0.29f}, {0.11f, 0.37f}});
  pipe(0.255f, {{0.3f, -0.12f}, {0.66f, -0.2f}});
  pipe(0.255f, {{0.09f, 0.22f}, {0.66f, 0.19f}});
  pipe(0.255f, {{0.3f, -0.12f}, {0.3f, 0.21f}});
  mesh.Paint(DarkWood).Rod(handle + Vector3(0, 0, 0.06f), handle - Vector3(0, 0, 0.06f), 0.019f);
  mesh.Paint(Wood).Box(at(0.26f, 0.675f, 0.01f), {0.075f, 0.03f, 0.52f}, 0.01f);
  BuildWheel(mesh, at(0.33f, 0.3f, -0.12f), 0.3f, 12);
  BuildWheel(mesh, at(0.275f, 0.09f, 0.22f), 0.09f, 6);
}

void MakeWheelchair(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  for (const Side side : Sides) BuildChairSide(mesh, side);
  mesh.Paint(0x6E3A34).Box({0, 0.465f, -0.02f}, {0.46f, 0.06f, 0.5f}, 0.02f);
  mesh.Paint(Wood).Box({0, 0.105f, 0.47f}, {0.44f, 0.02f, 0.28f}, 0.006f);
  // The axle joins the hubs of the two large wheels.
  mesh.Paint(Iron).Rod({-0.33f, 0.3f, -0.12f}, {0.33f, 0.3f, -0.12f}, 0.012f);
  mesh.Place({0, 0.74f, -0.278f}, {-6, 0, 0}).Paint(0x6E3A34).Box({}, {0.41f, 0.46f, 0.05f}, 0.02f);

  ModelFile model;
  model.AddMesh("Chair", std::move(mesh));
  model.Save(folder / "Wheelchair.glb");
}

/// The origin is in the middle of the grip. The dial leans towards the player's eyes.
void MakeSwitch(const std::filesystem::path& folder) {
  const Frame dial{{0, 0.092f, 0.036f}, Euler(-48, -18, 0)};
  MeshBuilder housing, backlight, needle;
  housing.Paint(DarkWood).Lathe({}, {{0, -0.062f}, {0.015f, -0.06f}, {0.018f, -0.02f}, {0.017f, 0.044f}});
  housing.Paint(Brass).Lathe({}, {{0.017f, 0.04f}, {0.021f, 0.043f}, {0.021f, 0.052f}, {0, 0.053f}});
  // The neck ends 15 mm beneath the dial's face, inside its casing, so the joint does not show.
  housing.Rod({0, 0.046f, 0.012f}, dial * Vector3(0, -0.015f, 0), 0.009f);
  housing.Paint(Red).Ellipsoid({0, 0.053f, -0.003f}, {0.012f, 0.009f, 0.012f}, 10);
  housing.Place(dial).Paint(Brass).Lathe({}, {{0, -0.022f}, {0.03f, -0.018f}, {0.038f, 0}, {0, 0}}, 20);
  housing.Torus({0, 0.001f, 0}, 0.036f, 0.004f, 20);
  for (int tick = 0; tick <= 6; ++tick) {
    // Seven ticks 30 degrees apart, from -90 to 90, turned about the dial's own axis. The last one
    // is green and about three times as wide.
    housing.Place(dial * Frame{{}, Euler(0, 30.0f * static_cast<float>(tick - 3), 0)})
        .Paint(tick == 6 ? Green : Iron);
    housing.Box({0, 0.0015f, 0.026f}, {tick == 6 ? 0.005f : 0.0016f, 0.001f, 0.008f});
  }
  // The layers are stacked to keep them from hiding one another: the light at 0.8 mm above the
  // face, the ticks around 1.5 mm and the needle at 2.5 mm.
  backlight.Use(Material::Glow()).Paint(LampLight).Lathe({}, {{0.033f, 0.0008f}, {0, 0.0008f}}, 20);
  needle.Paint(Red).Prism({0, 0.0025f, 0}, {{0, 0.03f}, {0.0025f, -0.005f}, {-0.0025f, -0.005f}}, 0.001f);
  needle.Paint(Iron).Ellipsoid({0, 0.003f, 0}, {0.004f, 0.002f, 0.004f}, 8);

  ModelFile model;
  model.AddMesh("Housing", std::move(housing));
  // The node is added first, since the light and the needle need its index as their parent. They
  // are modelled around the dial's centre, so the needle can turn about the node's y axis.
  const int dial_node = model.AddNode("Dial", dial);
  model.AddMesh("Backlight", std::move(backlight), dial, dial_node);
  model.AddMesh("Needle", std::move(needle), dial, dial_node);
  model.AddNode("Muzzle", {{0, 0.085f, 0.07f}});
  model.Save(folder / "Switch.glb");
}

/// Two rings at right angles, 6 cm from joint to joint along y, so that a chain needs few bodies.
void MakeChainLink(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Use(Material::Metal()).Paint(Steel);
  mesh.Place({0, 0.015f, 0}, {90, 0, 0}).Torus({}, 0.009f, 0.0032f, 8, 2);
  // The extra quarter turn sets this ring across the other, so where two links of equal
  // orientation meet, their rings cross.
  mesh.Place({0, -0.015f, 0}, {90, 90, 0}).Torus({}, 0.009f, 0.0032f, 8, 2);
  SaveMesh(std::move(mesh), folder / "ChainLink.glb");
}

}  // namespace

void MakePlayerGear(const std::filesystem::path& folder) {
  MakeWheelchair(folder);
  MakeSwitch(folder);
  MakeChainLink(folder);
}

}  // namespace media

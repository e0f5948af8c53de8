// The toy railway. Pieces of track and the engine stand on the table top and run along +z.

#include "media/kit/palette.h"
#include "media/models/models.h"

namespace media {
namespace {

using namespace palette;

// The curves in content/Workshop/Rails/ have the same measures.
constexpr float PieceLength = 0.45f, LaneWidth = 0.35f;
// Half the distance between the middles of the rails. The engine's wheels reach 0.053 to either
// side, so a much wider gauge would leave them standing between the rails.
constexpr float HalfGauge = 0.042f;

/// A piece that ends `shift` to the right of where it began. "Light" marks it as the way that is set.
void MakeTrack(float shift, const std::filesystem::path& path) {
  constexpr int Steps = 16, Sleepers = 8;
  // Position and heading at t, from 0 at the start of the piece to 1 at its end. The heading is
  // the slope of the smooth Ramp, so the two must change together. It is straight ahead at both
  // ends, which lets pieces join without a kink; halfway along a shift of 0.35 the piece is 0.175
  // over and turned by about 49 degrees.
  const auto frame_at = [shift](float t) {
    return Frame{{shift * Ramp(0, 1, t), 0, PieceLength * t},
                 LookRotation({shift * 6 * t * (1 - t), 0, PieceLength})};
  };
  // Offsets are taken across the local heading, not along the world's x axis. Otherwise the rails
  // would close up where the curve is steepest, from 0.084 to about 0.055 apart.
  const auto line = [&](float x, float y, float radius) {
    std::vector<TubePoint> points;
    for (int i = 0; i <= Steps; ++i) points.push_back({frame_at(Share(i, Steps)) * Vector3(x, y, 0), radius});
    return points;
  };
  constexpr TubeStyle Bar{.Sides = 5, .Facing = {0, 1, 0}};

  MeshBuilder track, light;
  for (const float x : {-HalfGauge, HalfGauge}) track.Paint(0xD8DCE2).Tube(line(x, 0.014f, 0.007f), Bar);
  // Sleepers lie in the middle of eight equal shares of t, so half a gap is left at each end and
  // the spacing carries on into the next piece.
  for (int i = 0; i < Sleepers; ++i) {
    track.Place(frame_at(Share(2 * i + 1, 2 * Sleepers)))
        .Paint(DarkWood)
        .Box({0, 0.004f, 0}, {0.135f, 0.008f, 0.034f});
  }
  // A mesh of its own, so that it can be shown or hidden apart from the track. Its radius of 0.03
  // keeps it between the rails, whose inner edges are 0.035 from the middle.
  light.Use(Material::Glow())
      .Tube(line(0, 0.01f, 0.03f), {.Sides = 6, .Flatness = 0.4f, .Facing = {0, 1, 0}});

  ModelFile model;
  model.AddMesh("Track", std::move(track));
  model.AddMesh("Light", std::move(light));
  model.Save(path);
}

MeshBuilder Engine() {
  MeshBuilder mesh;
  mesh.Paint(Iron).Box({0, 0.05f, 0}, {0.09f, 0.018f, 0.23f}, 0.004f);
  mesh.Paint(Red).Box({0, 0.105f, -0.07f}, {0.1f, 0.1f, 0.085f}, 0.006f);
  mesh.Rod({0, 0.095f, -0.03f}, {0, 0.095f, 0.1f}, 0.04f, 12);
  // Lit windows are one box through the cab. It is 4 mm wider than the cab but shorter, so it
  // shows only at the two sides.
  mesh.Paint(LampLight).Box({0, 0.125f, -0.07f}, {0.104f, 0.034f, 0.05f});
  mesh.Paint(Iron).Box({0, 0.162f, -0.07f}, {0.116f, 0.014f, 0.105f}, 0.005f);
  mesh.Lathe({0, 0.125f, 0.068f},
             {{0.013f, 0}, {0.013f, 0.03f}, {0.026f, 0.055f}, {0.02f, 0.064f}, {0, 0.064f}});
  mesh.Paint(Brass).Ellipsoid({0, 0.135f, 0.01f}, Vector3(0.018f), 8);
  mesh.Ellipsoid({0, 0.095f, 0.102f}, {0.034f, 0.034f, 0.014f}, 10);
  for (const float z : {-0.075f, 0.0f, 0.075f}) {
    // One rod across the engine makes both wheels of an axle. The brass rod is 4 mm longer at each
    // end and shows as the hubs.
    mesh.Paint(Cream).Rod({-0.053f, 0.046f, z}, {0.053f, 0.046f, z}, 0.028f, 12);
    mesh.Paint(Brass).Rod({-0.057f, 0.046f, z}, {0.057f, 0.046f, z}, 0.009f, 6);
  }
  return mesh;
}

/// Across the end of a track.
MeshBuilder BufferStop() {
  MeshBuilder mesh;
  for (const float x : {-0.045f, 0.045f}) mesh.Paint(DarkWood).Box({x, 0.04f, 0}, {0.02f, 0.08f, 0.03f});
  mesh.Paint(Red).Box({0, 0.07f, -0.015f}, {0.16f, 0.035f, 0.025f}, 0.004f);
  // Slightly taller and deeper than the red beam, so that it shows as a band round its middle.
  mesh.Paint(Cream).Box({0, 0.07f, -0.015f}, {0.05f, 0.037f, 0.027f});
  return mesh;
}

/// A hill that hides an engine, with its mouth at the origin, facing -z.
MeshBuilder Tunnel() {
  constexpr Vector3 Size(0.21f, 0.27f, 0.23f);
  MeshBuilder mesh;
  mesh.Faceted(true).Paint(0x5E9448);
  // The last factor stretches the round hill along z from a radius of 0.21 to 0.23. With its
  // middle at z = 0.19 it starts near -0.04, just behind the front of the dark mouth.
  mesh.Lathe({0, 0, 0.19f}, {{Size.x, 0}, {0.19f, 0.14f}, {0.12f, 0.24f}, {0, Size.y}}, 9, Size.z / Size.x);
  // The mouth is not a hole but a dark solid that stands out of the hill by about 1 cm. The rod's
  // radius of 0.075 is half the width of the box, so together they form a round arch.
  mesh.Faceted(false).Paint(0x1A1412).Box({0, 0.07f, 0.01f}, {0.15f, 0.14f, 0.12f});
  mesh.Rod({0, 0.14f, -0.05f}, {0, 0.14f, 0.07f}, 0.075f, 12);
  mesh.Paint(0xF5C93A);
  for (const float x : {-0.09f, 0.09f}) mesh.Box({x, 0.07f, 0.01f}, {0.035f, 0.14f, 0.14f}, 0.005f);
  for (int stone = 0; stone < 7; ++stone) {
    // Turns about the middle of the arch, with each stone in the centre of its seventh of the half
    // circle: the first at about -77 degrees, the fourth upright at the top, the last at 77.
    mesh.Place({0, 0.14f, 0.01f}, {0, 0, 180 * Share(2 * stone + 1, 14) - 90});
    mesh.Box({0, 0.09f, 0}, {0.047f, 0.035f, 0.14f}, 0.005f);
  }
  return mesh;
}

/// Its platform faces -z.
MeshBuilder Station() {
  MeshBuilder mesh;
  mesh.Paint(0xC9C2B4).Box({0, 0.02f, 0}, {0.46f, 0.04f, 0.26f}, 0.005f);
  mesh.Paint(Cream).Box({0, 0.12f, 0.04f}, {0.34f, 0.16f, 0.15f});
  mesh.Paint(Blue).Box({0, 0.09f, -0.036f}, {0.055f, 0.1f, 0.006f});
  for (const float x : {-0.105f, 0.105f})
    mesh.Paint(0xFFD060).Box({x, 0.12f, -0.036f}, {0.055f, 0.06f, 0.006f});
  // The prism grows along its own y axis, so it is laid on its side to run along x from -0.2 to
  // 0.2. The turn also sends the profile's -0.09 upwards, which makes it the ridge, 0.09 above the
  // walls.
  mesh.Place({-0.2f, 0.2f, 0.04f}, {0, 0, -90}).Paint(Red);
  mesh.Prism({}, {{0, -0.115f}, {-0.09f, 0}, {0, 0.115f}}, 0.4f);
  return mesh;
}

void BuildFir(MeshBuilder& mesh, const Vector3& base, float height) {
  mesh.Paint(DarkWood).Rod(base, base + Vector3(0, 0.3f * height, 0), 0.06f * height, 5);
  mesh.Faceted(true).Paint(0x2F6B42);
  // Two cones that overlap: the lower from 0.2 to 0.75 of the height, the upper from 0.5 to 1.05,
  // so a fir ends slightly above the height asked for.
  for (const float tier : {0.2f, 0.5f}) {
    mesh.Lathe(base + Vector3(0, tier * height, 0),
               {{0, 0}, {(0.4f - 0.3f * tier) * height, 0}, {0, 0.55f * height}}, 7);
  }
  mesh.Faceted(false);
}

void BuildSheep(MeshBuilder& mesh, const Vector3& position, float yaw) {
  mesh.Place(position, {0, yaw, 0}).Paint(0xFFFFFF).Ellipsoid({0, 0.065f, 0}, {0.045f, 0.04f, 0.06f}, 8);
  mesh.Paint(0x3A3030).Ellipsoid({0, 0.085f, 0.065f}, {0.019f, 0.021f, 0.027f}, 6);
  for (const float z : {-0.03f, 0.03f}) mesh.Box({0, 0.018f, z}, {0.05f, 0.036f, 0.012f});
  // The countryside gives its logs and firs in table coordinates, so the sheep's place and yaw are
  // cleared here.
  mesh.Place({});
}

/// A low table with the countryside on it. The origin is the middle of its top, 0.35 m above the floor.
MeshBuilder Countryside() {
  constexpr Vector2 Size(2.6f, 1.9f);
  MeshBuilder mesh;
  mesh.Paint(0x86B85E).Box({0, -0.02f, 0}, {Size.x, 0.04f, Size.y});
  // With a side of 0.5 the products are half sizes, so the border is centred on the edges of the
  // top and rises 2 cm above it. The legs stand at x = 1.2 and end at -0.35, the floor.
  for (const float side : {-0.5f, 0.5f}) {
    mesh.Paint(Wood).Box({0, -0.035f, side * Size.y}, {Size.x + 0.06f, 0.11f, 0.06f}, 0.012f);
    mesh.Box({side * Size.x, -0.035f, 0}, {0.06f, 0.11f, Size.y}, 0.012f);
    for (const float z : {-0.85f, 0.85f})
      mesh.Paint(DarkWood).Box({side * 2.4f, -0.2f, z}, {0.1f, 0.3f, 0.1f}, 0.01f);
  }

  // Flat ellipsoids, stacked by height: the water is 8 mm high against 4 mm for the sand, so it
  // covers the middle and leaves a shore about 2.5 cm wide.
  mesh.Paint(0xE3D3A0).Ellipsoid({0.52f, 0, -0.33f}, {0.16f, 0.004f, 0.19f}, 14);
  mesh.Paint(0x58A8DC).Ellipsoid({0.52f, 0, -0.33f}, {0.135f, 0.008f, 0.165f}, 14);
  mesh.Paint(0xFFD840).Ellipsoid({0.54f, 0.02f, -0.33f}, {0.032f, 0.02f, 0.022f}, 8);
  mesh.Ellipsoid({0.518f, 0.048f, -0.33f}, Vector3(0.016f), 8);
  mesh.Paint(0xF08030).Ellipsoid({0.498f, 0.046f, -0.33f}, {0.012f, 0.004f, 0.008f}, 6);

  BuildSheep(mesh, {0.42f, 0, 0.72f}, 240);
  BuildSheep(mesh, {0.58f, 0, 0.8f}, 160);
  // Here y is the height, with the logs lying along z: two side by side on the ground and the
  // third in the hollow between them. For the firs below, y is the place along z.
  for (const Vector2& log : {Vector2(0.77f, 0.025f), Vector2(0.825f, 0.025f), Vector2(0.797f, 0.068f)}) {
    mesh.Paint(LightWood).Rod({log.x, log.y, -0.11f}, {log.x, log.y, 0.11f}, 0.026f, 7);
  }

  const Vector2 firs[] = {{-1.15f, 0.82f}, {-0.95f, 0.74f},  {-0.74f, 0.85f},  {0.85f, 0.83f},
                          {1.15f, 0.78f},  {-1.15f, -0.05f}, {-0.92f, -0.14f}, {1.18f, 0}};
  for (int seed = 0; const Vector2& fir : firs)
    BuildFir(mesh, {fir.x, 0, fir.y}, 0.15f + 0.08f * Scatter(++seed));
  return mesh;
}

}  // namespace

void MakeRailway(const std::filesystem::path& folder) {
  MakeTrack(0, folder / "TrackStraight.glb");
  MakeTrack(-LaneWidth, folder / "TrackLeft.glb");
  MakeTrack(LaneWidth, folder / "TrackRight.glb");
  SaveMesh(Engine(), folder / "Engine.glb");
  SaveMesh(BufferStop(), folder / "BufferStop.glb");
  SaveMesh(Tunnel(), folder / "Tunnel.glb");
  SaveMesh(Station(), folder / "Station.glb");
  SaveMesh(Countryside(), folder / "Countryside.glb");
}

}  // namespace media

/*
 * Builds Lirra's hair from tubes and sheets laid over an enlarged skull, and tops it with a bow, a
 * straw hat or a cap. Locks are plotted chiefly by angles on the scalp and coloured by height,
 * while the pigtails follow their own chains of bones. The builders share one pen, whose material,
 * bone, colour and frame hold until changed, so the head must be bound before the locks, hat and
 * bow are drawn.
 */
#include "media/models/character/face.h"
#include "media/models/character/lirra.h"

namespace media {
namespace {

const Vector4 HairColor = Rgb(0xA85A2E), HairShine = Rgb(0xD98C4A), HairShadow = Rgb(0x7C3B22);

/// A point just above the skull, `around` degrees from the face and `down` degrees from the crown.
Vector3 OnScalp(float around, float down, float lift) {
  const Vector3 direction(Sin(around) * Sin(down), Cos(down), Cos(around) * Sin(down));
  // The skull is squarer than an ellipsoid, so the hair swells at the diagonals to stay outside
  // it. At 45 degrees round and 90 down, the x radius is 0.112 * 1.045 = 0.117, against about
  // 0.112 for the skull.
  const float fullness = 1 + 0.045f * Square(Sin(2 * around) * Sin(down)) + 0.05f * Square(Sin(2 * down));
  return HeadCenter + direction * (Vector3(0.112f, 0.123f, 0.108f) * fullness + lift);
}

/// Dark at the nape, with a band of light round the crown.
void Tint(MeshBuilder::Vertices vertices, float variation) {
  for (Vertex& vertex : vertices) {
    const float y = vertex.Position.y;
    vertex.Color = Shade(
        Lerp(Lerp(HairShadow, HairColor, Ramp(1.17f, 1.33f, y)), HairShine, 0.8f * Bump(1.365f, 1.43f, y)),
        variation);
  }
}

/// One lock, from the crown to its tip at (`around` + `sweep`, `down`).
void BuildLock(MeshBuilder& mesh, float around, float sweep, float down, float width, float lift) {
  // The sweep grows with the square of the share, so a lock leaves the crown straight and bends
  // near its tip: halfway down it has made a quarter of its sweep.
  const auto at = [&](float share, float radius, float height) {
    return TubePoint{OnScalp(around + sweep * Square(share), down * share, height), radius * width};
  };
  const auto lock =
      mesh.Tube({at(0.04f, 0.3f, 0), at(0.3f, 0.8f, lift * 0.8f), at(0.58f, 1, lift), at(0.82f, 0.8f, lift),
                 at(1, 0.04f, lift * 0.4f)},
                {.Sides = 6, .Smoothing = 2, .Flatness = 0.32f, .Facing = {Sin(around), 0.55f, Cos(around)}});
  Tint(lock, 0.92f + 0.16f * Scatter(static_cast<int>(around)));
}

void BuildLocks(MeshBuilder& mesh) {
  // Columns run from -180 to 180 degrees, so the first and last meet at the back, and row 0 is the
  // hem. Within 45 degrees of the face the hem stops 58 degrees down, at a height of about 1.38,
  // which leaves the brows at 1.333 bare.
  const auto cap = mesh.Surface(24, 10, [](int column, int row) {
    const float around = 15.0f * static_cast<float>(column - 12);
    return OnScalp(around, Lerp(58, 142, Ramp(45, 115, std::abs(around))) * (1 - Share(row, 10)), 0);
  });
  Tint(cap, 0.8f);

  BuildLock(mesh, 4, -9, 89, 0.024f, 0.007f);
  BuildLock(mesh, -15, -12, 81, 0.025f, 0.005f);
  BuildLock(mesh, 21, 7, 80, 0.024f, 0.005f);
  for (const Side side : Sides) {
    const float sign = SignOf(side);
    BuildLock(mesh, sign * 37, sign * 13, 90, 0.025f, 0.004f);
    for (const float around : {84.0f, 106.0f, 128.0f, 150.0f, 170.0f}) {
      // The sweep draws the tips together towards 118 degrees: the lock at 84 ends at 92.5, and
      // the one at 170 ends at 157.
      BuildLock(mesh, sign * around, sign * (118 - around) * 0.25f, around < 90 ? 112 : 148, 0.03f, 0.005f);
    }

    // A long lock frames the cheek.
    const float around = sign * 62;
    // The last two points are plain positions instead of scalp angles, because here the lock
    // leaves the skull and hangs beside the cheek.
    Tint(
        mesh.Tube({{OnScalp(around, 8, 0), 0.008f},
                   {OnScalp(around, 42, 0.006f), 0.024f},
                   {OnScalp(around, 82, 0.007f), 0.022f},
                   {OnSide(side, {0.103f, 1.265f, 0.05f}), 0.016f},
                   {OnSide(side, {0.08f, 1.2f, 0.058f}), 0.001f}},
                  {.Sides = 6, .Smoothing = 3, .Flatness = 0.4f, .Facing = {Sin(around), 0.4f, Cos(around)}}),
        1);
  }
}

void BuildPigtail(MeshBuilder& mesh, const Outfit& outfit, Side side) {
  const Rig& rig = Rig::Get();
  const std::array<int, 4>& links = rig.Of[side].Pigtail;
  const auto joint = [&](int link) { return rig.Bones.Rest(links[link]).Position; };

  for (int strand = 0; strand < 3; ++strand) {
    const Vector3 spread = OnSide(side, {Cos(120.0f * strand), 0, Sin(120.0f * strand)}) * 0.015f;
    const auto vertices = mesh.Tube({{joint(0), 0.014f},
                                     {joint(1) + spread, 0.027f},
                                     {joint(2) + spread, 0.023f},
                                     {joint(3) + spread * 1.3f + Vector3(0, 0.02f * strand, 0), 0.001f}},
                                    {.Sides = 7, .Smoothing = 3});
    for (Vertex& vertex : vertices) {
      const float y = vertex.Position.y;
      // Each vertex blends across the nearer of joints 1 and 2, within 0.035 of its height. At the
      // switch, y = 1.1525, the upper choice gives links[1] full weight and the lower one gives
      // links[2] none, so nothing tears. This needs those joints to be at least 0.07 apart in
      // height; they are 0.085 apart.
      const int link = y > (joint(1).y + joint(2).y) / 2 ? 0 : 1;
      vertex.Bones = {links[link], links[link + 1], Ramp(0.035f, -0.035f, y - joint(link + 1).y)};
      vertex.Color = Shade(Lerp(HairColor, HairShine, 0.6f * Ramp(1.15f, 1, y)), 1 - 0.1f * strand);
    }
  }
  // The ring sits above the first blend, where the hair follows links[0] alone, so both move as
  // one.
  mesh.Bind(links[0]).Paint(outfit.Ribbon).Place(Lerp(joint(0), joint(1), 0.16f), {10, 0, SignOf(side) * 40});
  mesh.Torus({}, 0.018f, 0.008f, 10);
  mesh.Place({});
}

void BuildStrawHat(MeshBuilder& mesh, const Outfit& outfit) {
  const Frame hat{{0, 1.388f, -0.022f}, Euler(-20, 0, 0)};
  mesh.Place(hat).Paint(0xEFD08A);
  mesh.Lathe({},
             {{0.11f, -0.004f},
              {0.225f, -0.026f},
              {0.232f, -0.02f},
              {0.18f, -0.002f},
              {0.13f, 0.006f},
              {0.122f, 0.05f},
              {0.1f, 0.085f},
              {0.05f, 0.1f},
              {0, 0.102f}},
             20);
  mesh.Paint(outfit.Ribbon).Lathe({}, {{0.134f, 0.004f}, {0.128f, 0.034f}, {0.12f, 0.036f}}, 20);
  for (int petal = 0; petal < 6; ++petal) {
    mesh.Place(hat * Frame{{0.095f, 0.03f, 0.1f}, Euler(-10, 42, 60.0f * petal)}).Paint(0xFFFFFF);
    mesh.Ellipsoid({0, 0.017f, 0}, {0.009f, 0.015f, 0.004f}, 6);
  }
  // This still uses the last petal's frame; the centre is equally wide and high, so that roll does
  // not show.
  mesh.Paint(0xF5B83A).Ellipsoid({0, 0, 0.003f}, {0.009f, 0.009f, 0.005f}, 6);
  BuildBow(mesh, hat * Frame{{0, 0.025f, -0.14f}, Euler(0, 180, 0)}, 0.06f, outfit.Ribbon);
}

}  // namespace

void BuildBow(MeshBuilder& mesh, const Frame& frame, float size, uint32_t color) {
  mesh.Place(frame).Paint(color);
  for (const Side side : Sides) {
    const auto at = [&](float x, float y, float radius) {
      return TubePoint{OnSide(side, {x, y, 0}) * size, radius * size};
    };
    // Loops and tails start at the bow's centre, inside the knot, which hides their ends.
    mesh.Tube({at(0, 0, 0.1f), at(0.4f, 0.1f, 0.3f), at(0.85f, 0.22f, 0.43f), at(1.05f, 0.27f, 0.2f)},
              {.Sides = 8, .Smoothing = 2, .Flatness = 0.45f});
    mesh.Tube({at(0, 0, 0.08f), at(0.25f, -0.4f, 0.16f), at(0.45f, -0.85f, 0.2f)},
              {.Sides = 4, .Flatness = 0.2f});
  }
  mesh.Paint(Shade(Rgb(color), 0.8f)).Ellipsoid({}, Vector3(0.18f, 0.22f, 0.2f) * size, 8);
  mesh.Place({});
}

void BuildHair(MeshBuilder& mesh, const Outfit& outfit) {
  mesh.Use(Material::Fabric()).Bind(Rig::Get().Head);
  BuildLocks(mesh);
  if (outfit.WearsHat) {
    BuildStrawHat(mesh, outfit);
  } else {
    BuildBow(mesh, {{0, 1.428f, -0.08f}, Euler(-28, 180, 0)}, 0.1f, outfit.Ribbon);
  }
  // Pigtails come last because each one binds the pen to its own bone, which would take the bow or
  // hat off the head.
  for (const Side side : Sides) BuildPigtail(mesh, outfit, side);
}

void BuildCappedHair(MeshBuilder& mesh, const Outfit& outfit) {
  mesh.Use(Material::Fabric()).Bind(Rig::Get().Head);
  BuildLocks(mesh);
  for (const Side side : Sides) BuildPigtail(mesh, outfit, side);
  // The pigtails have moved the pen to their bones, so the head is bound again for the cap.
  mesh.Bind(Rig::Get().Head).Place({{0, 1.385f, -0.012f}, Euler(-12, 0, 0)});
  mesh.Paint(0x24344E).Lathe({}, {{0.128f, 0}, {0.128f, 0.04f}, {0.155f, 0.08f}, {0.15f, 0.092f}, {0, 0.1f}},
                             20);
  mesh.Paint(0x16161C).Ellipsoid({0, 0.002f, 0.09f}, {0.11f, 0.007f, 0.1f}, 14);
  mesh.Paint(outfit.Ribbon).Lathe({}, {{0.131f, 0.006f}, {0.131f, 0.036f}}, 20);
  mesh.Paint(outfit.Trim).Ellipsoid({0, 0.056f, 0.14f}, {0.024f, 0.022f, 0.008f}, 8);
  mesh.Place({});
}

void BuildRibbonTails(MeshBuilder& mesh, const Outfit& outfit) {
  const Vector3 knot = outfit.WearsHat ? Vector3(0, 1.295f, -0.21f) : Vector3(0, 1.425f, -0.092f);
  mesh.Use(Material::Fabric()).Bind(Rig::Get().Head).Paint(outfit.Ribbon);
  for (const Side side : Sides) {
    mesh.Surface(1, 6, [&](int column, int row) {
      // Row 0 is the free end. The sheet swings 0.05 backwards within the first third of its drop
      // and then hangs straight down.
      const float drop = 1 - Share(row, 6);
      return knot + Vector3(SignOf(side) * (0.012f + 0.022f * drop) + (column == 0 ? 0.014f : -0.014f),
                            -0.24f * drop, -0.05f * Sin(90 * Clamp01(drop * 3)));
    });
  }
}

}  // namespace media

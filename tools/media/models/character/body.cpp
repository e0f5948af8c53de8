/*
 * Builds the torso, skirt, arms and legs of a figure into one mesh, in the rest pose of the shared
 * Rig, and ties the vertices to its bones. Rigid pieces take the bone set with Bind, while pieces
 * that bend have their returned vertices rebound by BindToTorso, BindAsSkirt or BindAcrossJoint.
 * Those three compare positions with model-space heights and joints, so their shapes are built
 * with no frame placed, and a function that uses Place resets it before it returns.
 */
#include "media/models/character/face.h"
#include "media/models/character/hand.h"
#include "media/models/character/lirra.h"

namespace media {
namespace {

constexpr float TorsoDepth = 0.76f;  // of its width

/// A band from the bib over the shoulder and down the back.
void BuildStrap(MeshBuilder& mesh, Side side) {
  // Pairs of (height, radius), the other way round from a Lathe profile. Rows 0 to 8 read entries
  // 0 to 4 and back to 0, up the front and down the back.
  constexpr std::array<Vector2, 5> Outline{
      {{1.04f, 0.108f}, {1.085f, 0.109f}, {1.117f, 0.097f}, {1.135f, 0.08f}, {1.146f, 0}}};
  mesh.Surface(1, 8, [&](int column, int row) {
    const Vector2& ring = Outline[4 - std::abs(row - 4)];
    const float x = SignOf(side) * 0.063f + (column == 0 ? -0.011f : 0.011f);
    // Follows the torso's elliptical section at this x. On the top ring the radius is 0, and
    // without the limit the root would be of a negative number.
    const float z = TorsoDepth * std::sqrt(std::max(0.0f, Square(ring.y) - Square(x)));
    // On the shoulder the inner edge, at 0.052, rises by 0.0066 and the outer, at 0.074, drops as
    // much.
    return Vector3(x, ring.x + (row == 4 ? 0.6f * (0.063f - std::abs(x)) : 0), row < 4 ? z : -z);
  });
}

void BuildTorso(MeshBuilder& mesh, const Outfit& outfit) {
  const Rig& rig = Rig::Get();
  const auto layer = [&](uint32_t color, const std::vector<Vector2>& profile) {
    BindToTorso(mesh.Paint(color).Lathe({}, profile, 16, TorsoDepth));
  };
  layer(outfit.Dress, {{0.092f, 0.88f}, {0.087f, 0.93f}, {0.097f, 0.99f}, {0.105f, 1.045f}});
  layer(outfit.Trim, {{0.107f, 1.038f}, {0.108f, 1.048f}, {0.1f, 1.05f}});
  layer(outfit.Blouse,
        {{0.103f, 1.04f}, {0.105f, 1.085f}, {0.092f, 1.116f}, {0.06f, 1.142f}, {0.03f, 1.16f}});
  layer(outfit.Ribbon, {{0.09f, 0.888f}, {0.099f, 0.892f}, {0.093f, 0.926f}, {0.085f, 0.93f}});
  for (const float y : {0.957f, 0.987f, 1.017f}) {
    // The front leans outwards as the dress widens, so z goes from 0.07 at the lowest height to
    // 0.0772 at the highest.
    BindToTorso(
        mesh.Paint(outfit.Trim).Ellipsoid({0, y, 0.07f + (y - 0.957f) * 0.12f}, {0.007f, 0.007f, 0.004f}, 6));
  }

  // Holds for the straps, the small ellipsoids, the ring and the front bow, until the bow at the
  // back switches to the spine.
  mesh.Bind(rig.Chest);
  for (const Side side : Sides) {
    BuildStrap(mesh.Paint(outfit.Dress), side);
    mesh.Paint(0xFFFFFF).Place(OnSide(side, {0.027f, 1.143f, 0.04f}), {42, SignOf(side) * 28, 0});
    mesh.Ellipsoid({}, {0.029f, 0.006f, 0.027f}, 10);
    mesh.Place({});
  }
  mesh.Paint(0xFFFFFF).Torus({0, 1.155f, -0.004f}, 0.034f, 0.008f, 12);
  BuildBow(mesh, {{0, 1.118f, 0.078f}, Euler(-18, 0, 0)}, 0.028f, outfit.Ribbon);
  BuildBow(mesh.Bind(rig.Spine), {{0, 0.915f, -0.085f}, Euler(-15, 180, 0)}, 0.075f, outfit.Ribbon);

  for (Vertex& vertex : mesh.Paint(Rgb(0xF0B99C))
                            .Lathe({0, 0, -0.004f}, {{0.03f, 1.14f}, {0.026f, 1.18f}, {0.029f, 1.23f}}, 10)) {
    // The base at 1.14 stays with the chest, and everything from 1.18 up follows the neck.
    vertex.Bones = {rig.Chest, rig.Neck, Ramp(1.14f, 1.18f, vertex.Position.y)};
  }
}

/// A band of the pleated skirt, between two shares of its length.
void BuildSkirtBand(MeshBuilder& mesh, uint32_t color, float top, float bottom, int rows, float pleat_depth,
                    float inset) {
  constexpr int Columns = 48;
  const auto band = mesh.Paint(color).Surface(Columns, rows, [&](int column, int row) {
    const float drop = engine::LerpUnclamped(bottom, top, Share(row, rows)),
                angle = 360 * Share(column, Columns);
    // Twelve pleats over 48 columns leave four columns to each, at cosines 1, 0, -1 and 0. They
    // fade out towards the waist, where drop is 0.
    const float radius =
        0.092f + 0.135f * std::pow(drop, 0.68f) + pleat_depth * drop * Cos(angle * 12) - inset;
    return Vector3(Sin(angle) * radius, 0.9f - 0.39f * drop,
                   Cos(angle) * radius * Lerp(TorsoDepth, 0.92f, drop));
  });
  BindAsSkirt(band, 0.85f);
}

void BuildSkirt(MeshBuilder& mesh, const Outfit& outfit) {
  BuildSkirtBand(mesh, outfit.Dress, 0, 0.86f, 7, 0.009f, 0);
  BuildSkirtBand(mesh, outfit.Trim, 0.86f, 0.9f, 1, 0.009f, 0);
  BuildSkirtBand(mesh, outfit.Dress, 0.9f, 1, 1, 0.009f, 0);
  // Hangs below the hem, down to 1.075 of the length, and stays at least 0.006 inside the other
  // bands despite its shallower pleats.
  BuildSkirtBand(mesh, 0xFFFBF2, 0.92f, 1.075f, 1, 0.006f, 0.009f);
}

void BuildArm(MeshBuilder& mesh, const Outfit& outfit, Side side) {
  const Skeleton& skeleton = Rig::Get().Bones;
  const SideBones& bones = Rig::Get().Of[side];
  const auto on = [&](int bone, float along, float radius) {
    return TubePoint{skeleton.Rest(bone) * OnSide(side, {along, 0, 0}), radius};
  };
  const int upper = bones.UpperArm, lower = bones.LowerArm;
  BindAcrossJoint(mesh.Paint(SkinColor).Tube(
                      {on(upper, 0.05f, 0.029f), on(upper, 0.19f, 0.025f), on(lower, 0, 0.025f),
                       on(lower, 0.035f, 0.026f), on(lower, 0.09f, 0.024f), on(lower, 0.205f, 0.0165f)},
                      {.Sides = 10}),
                  skeleton, upper, lower);
  BuildHand(mesh, skeleton, bones.Hand, side, 1);

  // Turns the shapes' -y outwards along the arm, so the ring at -0.092 circles it beyond the
  // middle of the sleeve at -0.036.
  mesh.Place(skeleton.Rest(upper) * Frame{{}, Euler(0, 0, SignOf(side) * 90)}).Bind(upper);
  mesh.Paint(outfit.Blouse).Ellipsoid({0, -0.036f, 0}, {0.044f, 0.064f, 0.047f}, 12);
  mesh.Paint(outfit.Dress).Torus({0, -0.092f, 0}, 0.028f, 0.007f, 12);
  mesh.Place({});
}

void BuildLeg(MeshBuilder& mesh, const Outfit& outfit, Side side) {
  const Skeleton& skeleton = Rig::Get().Bones;
  const SideBones& bones = Rig::Get().Of[side];
  const auto on = [&](int bone, float down, float radius) {
    return TubePoint{skeleton.Rest(bone) * Vector3(0, -down, 0), radius};
  };
  const int upper = bones.UpperLeg, lower = bones.LowerLeg;
  BindAcrossJoint(mesh.Paint(outfit.Stockings)
                      .Tube({on(upper, 0, 0.052f), on(upper, 0.18f, 0.051f), on(upper, 0.31f, 0.04f),
                             on(lower, 0, 0.038f), on(lower, 0.04f, 0.037f), on(lower, 0.11f, 0.04f),
                             on(lower, 0.24f, 0.028f)},
                            {.Sides = 10}),
                  skeleton, upper, lower);

  mesh.Place(skeleton.Rest(lower)).Bind(lower).Paint(outfit.Shoes);
  mesh.Lathe({}, {{0.02f, -0.365f}, {0.031f, -0.345f}, {0.03f, -0.3f}, {0.036f, -0.22f}}, 10);
  mesh.Paint(outfit.Blouse).Torus({0, -0.218f, 0}, 0.034f, 0.009f, 10);

  const auto along_foot = [](float z, float y, float radius) {
    return TubePoint{{0, y - Rig::AnkleHeight, z}, radius};
  };
  mesh.Place(skeleton.Rest(bones.Foot)).Bind(bones.Foot).Paint(outfit.Shoes);
  const auto shoe = mesh.Tube({along_foot(-0.044f, 0.036f, 0.016f), along_foot(-0.02f, 0.04f, 0.035f),
                               along_foot(0.03f, 0.036f, 0.037f), along_foot(0.09f, 0.022f, 0.037f),
                               along_foot(0.128f, 0.016f, 0.016f)},
                              {.Sides = 10, .Smoothing = 2, .Facing = {0, 1, 0}});
  // Flattens the underside at 0.008, within the 0.012 thickness of the sole. This must come before
  // Prism, which makes the span invalid.
  for (Vertex& vertex : shoe) vertex.Position.y = std::max(vertex.Position.y, 0.008f);
  mesh.Paint(0x3B2A22).Prism({0, -Rig::AnkleHeight, 0},
                             {{0.018f, 0.128f},
                              {0.039f, 0.09f},
                              {0.032f, -0.025f},
                              {0.016f, -0.045f},
                              {-0.016f, -0.045f},
                              {-0.032f, -0.025f},
                              {-0.039f, 0.09f},
                              {-0.018f, 0.128f}},
                             0.012f);
  mesh.Place({});
}

}  // namespace

void BindToTorso(MeshBuilder::Vertices vertices) {
  const Rig& rig = Rig::Get();
  for (Vertex& vertex : vertices) {
    const float y = vertex.Position.y;
    // Both branches give the spine alone at 0.95, so the weights meet without a jump. At 0.915
    // hips and spine share equally.
    vertex.Bones = y < 0.95f ? Binding{rig.Hips, rig.Spine, Ramp(0.88f, 0.95f, y)}
                             : Binding{rig.Spine, rig.Chest, Ramp(0.95f, 1.04f, y)};
  }
}

void BindAsSkirt(MeshBuilder::Vertices vertices, float follow) {
  const Rig& rig = Rig::Get();
  for (Vertex& vertex : vertices) {
    const Vector3& point = vertex.Position;
    // With a follow of 0.85, a point at x = 0 and y = 0.58 or lower keeps 0.15 of the hips and
    // takes 0.425 from each leg.
    vertex.Bones = {rig.Hips, rig.Of[Left].UpperLeg, follow * Ramp(0.86f, 0.58f, point.y),
                    rig.Of[Right].UpperLeg, Ramp(-0.13f, 0.13f, point.x)};
  }
}

void BindAcrossJoint(MeshBuilder::Vertices vertices, const Skeleton& skeleton, int upper, int lower) {
  const Vector3 joint = skeleton.Rest(lower).Position;
  const Vector3 along = Normalized(joint - skeleton.Rest(upper).Position);
  // Measured from the joint along the upper bone: both share equally at the joint, and one bone
  // acts alone from 0.03 on either side.
  for (Vertex& vertex : vertices)
    vertex.Bones = {upper, lower, Ramp(-0.03f, 0.03f, Dot(vertex.Position - joint, along))};
}

void BuildBody(MeshBuilder& mesh, const Outfit& outfit) {
  // Fabric is double-sided, which the straps and the skirt need, being open sheets.
  mesh.Use(Material::Fabric());
  BuildTorso(mesh, outfit);
  BuildSkirt(mesh, outfit);
  for (const Side side : Sides) {
    BuildArm(mesh, outfit, side);
    BuildLeg(mesh, outfit, side);
  }
}

}  // namespace media

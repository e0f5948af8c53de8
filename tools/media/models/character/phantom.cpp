/*
 * Builds a robed, horned figure with a mask on Lirra's skeleton and saves it as one skinned mesh.
 * The arms, robe and hood are drawn in turn with a single pen, so material, colour, frame and
 * faceting carry over from one part to the next. Some parts follow the bone that the pen holds,
 * while the sleeves, skirt and torso get their bones from their vertices after they are drawn.
 */
#include "media/models/character/face.h"
#include "media/models/character/hand.h"
#include "media/models/character/lirra.h"
#include "media/models/models.h"

namespace media {
namespace {

const Vector4 RobeColor = Rgb(0x4A3D78), HemColor = Rgb(0x1B1630), BoneColor = Rgb(0xE6E2EE),
              EmberColor = Rgb(0x8CF2FF);

/// A bell of cloth round the y axis whose lower edge is torn into points.
MeshBuilder::Vertices Tatters(MeshBuilder& mesh, const std::vector<Vector2>& profile, float tear,
                              float depth_scale) {
  // The count must be even. Column 22 repeats column 0, and with an odd count the two would differ
  // in radius and tear and leave the seam open.
  constexpr int Columns = 22;
  return mesh.Surface(Columns, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
    const float angle = 360 * Share(column, Columns);
    const float radius = profile[row].x * (column % 2 == 0 ? 1.04f : 0.95f);
    // Only the lowest row is torn. Odd columns are raised by the full `tear` and even ones by the
    // scatter alone, so the even ones hang down as points.
    const float torn =
        row == 0 ? tear * (static_cast<float>(column % 2) + 0.5f * Scatter(column % Columns)) : 0;
    return Vector3(Sin(angle) * radius, profile[row].y + torn, Cos(angle) * radius * depth_scale);
  });
}

void BuildRobe(MeshBuilder& mesh) {
  const auto skirt = Tatters(
      mesh, {{0.3f, 0.03f}, {0.27f, 0.3f}, {0.22f, 0.52f}, {0.16f, 0.74f}, {0.1f, 0.9f}}, 0.13f, 0.9f);
  BindAsSkirt(skirt, 0.4f);
  for (Vertex& vertex : skirt) vertex.Color = Lerp(HemColor, RobeColor, Ramp(0.1f, 0.85f, vertex.Position.y));
  BindToTorso(mesh.Paint(RobeColor).Lathe({}, {{0.1f, 0.88f}, {0.11f, 0.98f}, {0.13f, 1.1f}, {0.04f, 1.17f}},
                                          10, 0.85f));
  BindToTorso(mesh.Paint(0xA89A6A).Torus({0, 0.9f, 0}, 0.106f, 0.012f, 10, 0.88f));
  // Nothing rebinds the mantle or its clasp afterwards, so they follow the chest alone.
  mesh.Bind(Rig::Get().Chest).Paint(HemColor);
  Tatters(mesh, {{0.25f, 0.97f}, {0.215f, 1.13f}, {0.14f, 1.18f}, {0.05f, 1.21f}}, 0.07f, 0.66f);
  mesh.Paint(0xA89A6A).Ellipsoid({0, 1.13f, 0.142f}, {0.022f, 0.03f, 0.012f}, 4);
}

void BuildArm(MeshBuilder& mesh, Side side) {
  const Skeleton& skeleton = Rig::Get().Bones;
  const SideBones& bones = Rig::Get().Of[side];
  const auto on = [&](int bone, float along, float radius) {
    // The arm bones' x axes are mirrored between the sides, and OnSide mirrors `along` to match,
    // so a positive value runs down either arm.
    return TubePoint{skeleton.Rest(bone) * OnSide(side, {along, 0, 0}), radius};
  };
  BindAcrossJoint(
      mesh.Paint(RobeColor).Tube({on(bones.UpperArm, 0, 0.04f), on(bones.UpperArm, 0.18f, 0.044f),
                                  on(bones.LowerArm, 0, 0.048f), on(bones.LowerArm, 0.05f, 0.052f),
                                  on(bones.LowerArm, 0.19f, 0.072f)}),
      skeleton, bones.UpperArm, bones.LowerArm);
  // The size must equal the 1 with which the rig placed the hand bones. The 1.5 lengthens the
  // fingers beyond their middle joints and leaves the joints where they are.
  BuildHand(mesh.Paint(BoneColor), skeleton, bones.Hand, side, 1, 1.5f);
}

void BuildHoodAndMask(MeshBuilder& mesh) {
  mesh.Bind(Rig::Get().Head).Paint(RobeColor);
  // The hood is a closed tube. Its front reaches about -0.025 + 0.135 = 0.11 in z, and the mask
  // reaches 0.095 + 0.042 = 0.137, so the mask shows by breaking through it.
  mesh.Tube({{{0, 1.17f, -0.01f}, 0.07f},
             {{0, 1.27f, -0.025f}, 0.135f},
             {{0, 1.41f, -0.025f}, 0.135f},
             {{0, 1.54f, -0.07f}, 0.075f},
             {{0, 1.64f, -0.15f}, 0.03f},
             {{0, 1.66f, -0.27f}, 0}},
            {.Sides = 10, .Facing = {1, 0, 0}});
  mesh.Paint(HemColor).Place({0, 1.335f, 0.088f}, {90, 0, 0}).Torus({}, 0.092f, 0.026f, 10, 1.35f);
  for (const Side side : Sides) {
    const auto at = [&](const Vector3& point, float radius) {
      return TubePoint{OnSide(side, point), radius};
    };
    mesh.Place({}).Paint(BoneColor);
    mesh.Tube({at({0.08f, 1.43f, 0.02f}, 0.026f), at({0.17f, 1.5f, 0.02f}, 0.021f),
               at({0.2f, 1.61f, 0}, 0.014f), at({0.14f, 1.74f, -0.02f}, 0)},
              {.Sides = 5, .Smoothing = 2});
  }

  // The bone colour and the empty frame come from the loop above. Faceting stays off from here on,
  // for the eyes and the streaks too.
  mesh.Faceted(false).Ellipsoid({0, 1.33f, 0.095f}, {0.074f, 0.106f, 0.042f}, 14);
  for (const Side side : Sides) {
    mesh.Place(OnSide(side, {0.033f, 1.345f, 0.13f}), {-3, SignOf(side) * 17, SignOf(side) * 22});
    mesh.Use(Material::Fabric()).Paint(HemColor).Ellipsoid({}, {0.026f, 0.015f, 0.006f}, 10);
    // The ember reaches 0.003 + 0.005 = 0.008 forwards and the dark socket only 0.006, so it shows
    // in front.
    mesh.Use(Material::Glow()).Paint(EmberColor).Ellipsoid({0, 0, 0.003f}, {0.016f, 0.007f, 0.005f}, 8);
    mesh.Use(Material::Fabric()).Paint(RobeColor).Place({});
    mesh.Tube({{OnSide(side, {0.034f, 1.332f, 0.132f}), 0.005f},
               {OnSide(side, {0.032f, 1.3f, 0.131f}), 0.004f},
               {OnSide(side, {0.028f, 1.268f, 0.125f}), 0}},
              {.Sides = 4, .Flatness = 0.4f});
  }
}

}  // namespace

void MakePhantom(const std::filesystem::path& folder) {
  MeshBuilder mesh;
  mesh.Use(Material::Fabric());
  // The arms are drawn before faceting is turned on for the robe and hood.
  for (const Side side : Sides) BuildArm(mesh, side);
  BuildRobe(mesh.Faceted(true));
  BuildHoodAndMask(mesh);

  ModelFile model(Rig::Get().Bones);
  model.AddSkinnedMesh("Body", std::move(mesh));
  model.Save(folder / "Phantom.glb");
}

}  // namespace media

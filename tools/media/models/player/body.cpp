// The player is modelled sitting, with the eyes 1.2 m above the origin. The head is a model of its own,
// since the camera is inside it.

#include "media/kit/palette.h"
#include "media/models/character/hand.h"
#include "media/models/character/lirra.h"
#include "media/models/models.h"

namespace media {
namespace {

// The bones and the mesh of a hand are both built with this size. They must agree, or the skin
// would not fit its joints.
constexpr float HandSize = 1.38f;
constexpr uint32_t Skin = 0xE8B694, Coat = 0x7C8A62, Shirt = 0xF1E8D6, Trousers = 0x55504E,
                   Blanket = 0xA8483E;

// The skeleton with the indices of its bones, so that meshes and clips need not look them up by
// name. The arrays are indexed by Side.
struct PlayerRig {
  Skeleton Bones;
  int Hips, Spine, Chest, Neck, Head;
  std::array<int, 2> UpperArms, LowerArms;
  std::array<HandBones, 2> Hands;
};

/// The arm IK turns both arms by the same angles, so the axes mirror each other: about y an upper
/// arm swings back and a forearm rises, and about z a forearm swings inwards.
void AddArm(PlayerRig& rig, Side side) {
  const std::string prefix = side == Left ? "Left" : "Right";
  // The sign reverses the x axis of one side's arm bones: there x runs from the elbow back to the
  // shoulder, not towards the elbow. This gives equal angles mirrored effects, and BuildArm has to
  // mirror its distances along a bone to match.
  const float sign = SignOf(side);
  const Vector3 shoulder = OnSide(side, {0.185f, 0.985f, -0.12f}),
                elbow = OnSide(side, {0.255f, 0.755f, -0.03f});
  const Vector3 wrist = OnSide(side, {0.215f, 0.79f, 0.225f});
  rig.UpperArms[side] =
      rig.Bones.Add(prefix + "UpperArm", rig.Chest, {shoulder, AlignX((elbow - shoulder) * sign, {1, 0, 0})});
  rig.LowerArms[side] = rig.Bones.Add(prefix + "LowerArm", rig.UpperArms[side],
                                      {elbow, AlignX((wrist - elbow) * sign, {-1, 0, 0})});

  // Neither hand points straight ahead: one that the IK did not have to turn would be taken for stalled.
  const Frame hand{wrist, side == Right ? HandRotation(side, {-0.12f, 0.06f, 1}, {-1, 0, 0})
                                        : HandRotation(side, {0.12f, -0.06f, 1}, {0.45f, -1, 0})};
  // The hand hangs from the forearm, so the forearm's index must be known by now.
  rig.Hands[side] = AddHandBones(rig.Bones, prefix, side, rig.LowerArms[side], hand, HandSize);
  // The forearm is about 0.26 m long, so 0.89 of it is 0.23 m: the middle of the iron band that
  // BuildArm draws from 0.213 to 0.247 m. The bone sits 5 cm below that point.
  rig.Bones.Add(prefix + "Shackle", rig.LowerArms[side], {Lerp(elbow, wrist, 0.89f) - Vector3(0, 0.05f, 0)});
  if (side == Right) {
    // The socket is laid out in the hand's own frame and multiplied by `hand` to bring it into the
    // model's space, where the other bones are given.
    rig.Bones.Add("SwitchSocket", rig.Hands[side].Wrist,
                  hand * Frame{{0.088f, -0.031f, 0}, LookRotation({1, 0, 0}, {0, 0, 1})});
  }
}

PlayerRig MakeRig() {
  PlayerRig rig{};
  // Positions are in the model's space, not relative to the parent. A bone is added after its
  // parent, whose index it needs; the arms come last because they hang from the chest.
  rig.Hips = rig.Bones.Add("Hips", Skeleton::NoParent, {{0, 0.56f, -0.13f}});
  rig.Spine = rig.Bones.Add("Spine", rig.Hips, {{0, 0.68f, -0.14f}});
  rig.Chest = rig.Bones.Add("Chest", rig.Spine, {{0, 0.85f, -0.14f}});
  rig.Neck = rig.Bones.Add("Neck", rig.Chest, {{0, 1.04f, -0.13f}});
  rig.Head = rig.Bones.Add("Head", rig.Neck, {{0, 1.2f, -0.12f}});
  for (const Side side : Sides) AddArm(rig, side);
  return rig;
}

void BuildTorso(MeshBuilder& mesh, const PlayerRig& rig) {
  const auto bind = [&](MeshBuilder::Vertices vertices) {
    for (Vertex& vertex : vertices) {
      const float y = vertex.Position.y;
      // The weights depend on height alone: hips pass into spine between 0.6 and 0.74 m, and spine
      // into chest between 0.76 and 0.92 m. At 0.67 m a vertex is shared equally by hips and
      // spine. The two ranges do not overlap, so at 0.75 m it follows the spine alone.
      vertex.Bones = {rig.Hips, rig.Spine, Ramp(0.6f, 0.74f, y), rig.Chest, Ramp(0.76f, 0.92f, y)};
    }
  };
  bind(mesh.Paint(Coat).Lathe({0, 0, -0.13f},
                              {{0, 0.49f},
                               {0.18f, 0.5f},
                               {0.185f, 0.62f},
                               {0.165f, 0.74f},
                               {0.175f, 0.88f},
                               {0.175f, 0.97f},
                               {0.13f, 1.025f},
                               {0, 1.05f}},
                              16, 0.62f));
  bind(mesh.Paint(Shirt).Lathe({0, 0, -0.125f}, {{0.066f, 1.02f}, {0.058f, 1.06f}, {0, 1.062f}}, 12));
  // The buttons are bound by the same rule as the coat, so they stay on the cloth when the spine
  // bends.
  for (const float y : {0.68f, 0.77f, 0.86f, 0.94f}) {
    bind(mesh.Paint(palette::Brass).Ellipsoid({0, y, -0.022f}, {0.011f, 0.011f, 0.008f}, 8));
  }
}

void BuildLegs(MeshBuilder& mesh, const PlayerRig& rig) {
  // The rig has no leg bones, so trousers, shoes and blanket all follow the hips.
  mesh.Bind(rig.Hips);
  for (const Side side : Sides) {
    const auto at = [&](float y, float z, float radius) {
      return TubePoint{OnSide(side, {0.095f, y, z}), radius};
    };
    mesh.Paint(Trousers).Tube({at(0.56f, -0.12f, 0.075f), at(0.565f, 0.2f, 0.062f), at(0.54f, 0.31f, 0.058f),
                               at(0.42f, 0.355f, 0.054f), at(0.19f, 0.4f, 0.046f)},
                              {.Sides = 10, .Smoothing = 2, .Facing = {1, 0, 0}});
    mesh.Paint(palette::DarkWood)
        .Tube({at(0.165f, 0.34f, 0.03f), at(0.17f, 0.39f, 0.05f), at(0.152f, 0.54f, 0.048f),
               at(0.148f, 0.6f, 0.02f)},
              {.Sides = 8, .Smoothing = 2, .Flatness = 0.8f, .Facing = {0, 1, 0}});
  }

  // A striped blanket over the lap, which dips a little between the knees.
  for (int stripe = 0; stripe < 9; ++stripe) {
    mesh.Paint(stripe == 1 || stripe == 7 ? palette::Cream : stripe == 4 ? palette::Brass : Blanket);
    // Nine stripes need ten edges: stripe n spans edges n and n + 1, and neighbours meet without a
    // gap. Another stripe needs another edge here, and the colours above are chosen by stripe
    // number.
    constexpr std::array Edges{-0.04f, 0.0f, 0.012f, 0.06f, 0.095f, 0.105f, 0.14f, 0.188f, 0.2f, 0.24f};
    mesh.Surface(12, 1, [&](int column, int row) {
      const float x = Lerp(0.2f, -0.2f, Share(column, 12));
      // The height is 0.631 m in the middle and 0.645 m where x is 0.09 to 0.11 m from it, then
      // falls away over the outside of the legs.
      return Vector3(x,
                     0.645f - 0.014f * Ramp(0.09f, 0, std::abs(x)) - 0.13f * Ramp(0.11f, 0.24f, std::abs(x)),
                     Edges[stripe + row]);
    });
  }
}

void BuildArm(MeshBuilder& mesh, const PlayerRig& rig, Side side) {
  const int upper = rig.UpperArms[side], lower = rig.LowerArms[side];
  const auto on = [&](int bone, float along, float radius) {
    // Places a ring `along` metres down a bone from its joint, in the bone's rest frame. OnSide
    // makes up for the x axis that AddArm reverses.
    return TubePoint{rig.Bones.Rest(bone) * OnSide(side, {along, 0, 0}), radius};
  };
  const TubeStyle style{.Sides = 12, .Facing = {1, 0, 0}};
  // The sleeve is one tube through the elbow, with three rings measured from the upper arm and
  // three from the forearm. It is bound to both bones so that it bends there without a seam.
  BindAcrossJoint(
      mesh.Paint(Coat).Tube({on(upper, -0.045f, 0.025f), on(upper, 0, 0.056f), on(upper, 0.2f, 0.048f),
                             on(lower, 0, 0.05f), on(lower, 0.06f, 0.046f), on(lower, 0.175f, 0.039f)},
                            style),
      rig.Bones, upper, lower);
  // From here on the parts follow the forearm alone. They overlap to leave no gaps: the shirt
  // starts at 0.17 m, inside the sleeve that ends at 0.175 m, and the skin starts at 0.19 m,
  // inside the shirt that ends at 0.2 m.
  mesh.Bind(lower).Paint(Shirt).Tube({on(lower, 0.17f, 0.034f), on(lower, 0.2f, 0.033f)}, style);
  mesh.Paint(palette::Iron)
      .Tube({on(lower, 0.213f, 0.033f), on(lower, 0.217f, 0.038f), on(lower, 0.243f, 0.038f),
             on(lower, 0.247f, 0.033f)},
            style);
  mesh.Paint(Skin).Tube({on(lower, 0.19f, 0.027f), on(lower, 0.26f, 0.023f)}, style);
  BuildHand(mesh, rig.Bones, rig.Hands[side], side, HandSize);
}

/// For mirrors, shadows and other cameras. Its origin is the bone "Head", 0.12 m behind the eyes.
MeshBuilder BuildHead() {
  MeshBuilder mesh;
  mesh.Paint(Skin).Ellipsoid({0, -0.01f, 0.025f}, {0.082f, 0.108f, 0.095f}, 14);
  mesh.Ellipsoid({0, -0.028f, 0.118f}, {0.011f, 0.018f, 0.012f}, 8);
  mesh.Rod({0, -0.16f, -0.005f}, {0, -0.06f, 0.005f}, 0.042f);
  // The hair is a larger ellipsoid set higher and further back than the face, whose front stays
  // ahead of it at z = 0.12 against 0.112. The eyes below take the same colour, as no other is set
  // before them.
  mesh.Paint(0x4A3428).Ellipsoid({0, 0.028f, 0.008f}, {0.09f, 0.088f, 0.104f}, 14);
  for (const Side side : Sides)
    mesh.Ellipsoid(OnSide(side, {0.032f, -0.004f, 0.11f}), {0.008f, 0.011f, 0.005f}, 8);
  mesh.Paint(0xB8705E).Ellipsoid({0, -0.064f, 0.105f}, {0.018f, 0.004f, 0.005f}, 8);
  return mesh;
}

void AddClips(ModelFile& model, const PlayerRig& rig) {
  constexpr HandShape Resting{0.3f, 0.2f, 0.15f}, Gripping{0.72f, 0.68f, 0.1f};
  ClipTargets all;
  // All bones are keyed, though the clip turns just the chest and shapes the hands.
  for (int bone = 0; bone < static_cast<int>(rig.Bones.Bones().size()); ++bone) all.Turned.push_back(bone);
  model.AddClip("Sit", 4, all, [&](float time, Posture& posture) {
    // At 90 degrees a second the chest makes one full cycle in the clip's 4 s, so the loop closes.
    posture.Turn(rig.Chest, {0.5f * Sin(90 * time), 0, 0});
    ShapeHand(posture, rig.Hands[Left], Left, Resting);
    ShapeHand(posture, rig.Hands[Right], Right, Gripping);
  });
  model.AddClip("Push", 0.3f, {.Turned = {rig.Hands[Right].Thumb}}, [&](float time, Posture& posture) {
    ShapeHand(posture, rig.Hands[Right], Right, Gripping);
    // The product of the ramps is a press: it rises until 0.07 s, holds in full until 0.15 s and
    // is gone at 0.3 s. The grip is the one from "Sit", and the thumb alone is keyed, so the other
    // fingers are left to whatever clip holds them.
    posture.Turn(rig.Hands[Right].Thumb, Vector3(6, 10, 0) * Ramp(0, 0.07f, time) * Ramp(0.3f, 0.15f, time));
  });
}

}  // namespace

void MakePlayerBody(const std::filesystem::path& folder) {
  // The rig comes first because the mesh is bound to its bone indices. The model below is given
  // the same skeleton, so these indices hold for its clips too.
  const PlayerRig rig = MakeRig();
  MeshBuilder mesh;
  mesh.Use(Material::Fabric());
  BuildTorso(mesh, rig);
  BuildLegs(mesh, rig);
  for (const Side side : Sides) BuildArm(mesh, rig, side);

  ModelFile model(rig.Bones);
  model.AddSkinnedMesh("Body", std::move(mesh));
  AddClips(model, rig);
  model.Save(folder / "Player.glb");

  // A file of its own without a skeleton: the head is a rigid mesh around its own origin.
  ModelFile head;
  head.AddMesh("Head", BuildHead());
  head.Save(folder / "PlayerHead.glb");
}

}  // namespace media

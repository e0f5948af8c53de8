/*
 * Adds the bones of a hand to a skeleton, builds the mesh that they move, and closes the fingers
 * in a posture. All three steps work from the same distances from the wrist, so the joints of the
 * mesh fall on the bones. The index finger has its own pair of bones, while the other three
 * fingers share one pair.
 */
#include "media/models/character/hand.h"

namespace media {
namespace {

// Distances from the wrist.
constexpr float Knuckles = 0.066f, MiddleJoints = 0.096f;
constexpr Vector3 ThumbBase{0.02f, -0.004f, 0.016f};

struct Finger {
  float Across;
  float Length;
};
constexpr std::array<Finger, 4> Fingers{
    {{0.021f, 0.06f}, {0.007f, 0.065f}, {-0.007f, 0.06f}, {-0.02f, 0.049f}}};

}  // namespace

HandBones AddHandBones(Skeleton& skeleton, const std::string& prefix, Side side, int forearm,
                       const Frame& wrist, float size) {
  const auto add = [&](const char* name, int parent, const Vector3& offset) {
    // Offsets are measured from the wrist even for a bone whose parent is another finger bone; the
    // parent sets only what it follows.
    return skeleton.Add(prefix + name, parent, wrist * Frame{OnSide(side, offset * size)});
  };
  HandBones bones{};
  bones.Wrist = add("Hand", forearm, {});
  bones.Thumb = add("Thumb", bones.Wrist, ThumbBase);
  bones.Index[0] = add("Index1", bones.Wrist, {Knuckles, 0, Fingers[0].Across});
  bones.Index[1] = add("Index2", bones.Index[0], {MiddleJoints, 0, Fingers[0].Across});
  bones.Fingers[0] = add("Fingers1", bones.Wrist, {Knuckles, 0, 0});
  bones.Fingers[1] = add("Fingers2", bones.Fingers[0], {MiddleJoints, 0, 0});
  return bones;
}

void BuildHand(MeshBuilder& mesh, const Skeleton& skeleton, const HandBones& bones, Side side, float size,
               float finger_length) {
  const Frame& wrist = skeleton.Rest(bones.Wrist);
  const auto at = [&](const Vector3& offset, float radius) {
    return TubePoint{OnSide(side, offset * size), radius * size};
  };
  const TubeStyle digit{.Sides = 6, .Facing = {0, 1, 0}};

  mesh.Place(wrist).Bind(bones.Wrist).Ellipsoid({}, Vector3(0.02f, 0.0165f, 0.0195f) * size, 8);
  mesh.Tube({at({0, 0, 0}, 0.019f), at({0.025f, 0, 0.001f}, 0.028f), at({0.058f, 0, 0}, 0.03f),
             at({0.072f, 0, 0}, 0.024f)},
            {.Sides = 10, .Flatness = 0.46f, .Facing = {0, 1, 0}});
  mesh.Bind(bones.Thumb)
      .Tube({at(ThumbBase - Vector3(0.008f, 0, 0.008f), 0.011f), at({0.038f, -0.008f, 0.034f}, 0.0092f),
             at({0.06f, -0.011f, 0.046f}, 0.0075f), at({0.066f, -0.012f, 0.049f}, 0.004f)},
            digit);

  for (const Finger& finger : Fingers) {
    // The address tells the first finger from the rest, so the loop must go by reference and the
    // index finger must stay first.
    const std::array<int, 2>& joints = &finger == Fingers.data() ? bones.Index : bones.Fingers;
    // Only the part beyond the middle joint stretches. Below a `finger_length` of about 0.86 the
    // shortest finger's points would run backwards.
    const float tip = Knuckles + finger.Length * finger_length;
    const auto along = [&](float x, float radius) { return at({x, 0, finger.Across}, radius); };
    for (Vertex& vertex :
         mesh.Tube({along(Knuckles - 0.012f, 0.008f), along(Knuckles, 0.0082f),
                    along(Knuckles + 0.01f, 0.0076f), along(MiddleJoints, 0.0076f),
                    along(MiddleJoints + 0.008f, 0.007f), along(tip - 0.004f, 0.0062f), along(tip, 0.0035f)},
                   digit)) {
      const float x = std::abs((wrist.Inverse() * vertex.Position).x) / size;
      // The switch at 0.081 lies midway between the two joints. There both choices give joints[0]
      // full weight, since 0.015 exceeds either blend's half width, so the finger bends without a
      // tear.
      vertex.Bones = x < Knuckles + 0.015f
                         ? Binding{bones.Wrist, joints[0], Ramp(-0.01f, 0.01f, x - Knuckles)}
                         : Binding{joints[0], joints[1], Ramp(-0.008f, 0.008f, x - MiddleJoints)};
    }
  }
  mesh.Place({});
}

void ShapeHand(Posture& posture, const HandBones& bones, Side side, const HandShape& shape) {
  const float sign = SignOf(side);
  // Both joints of a finger turn by the same angle, so a fist is 2 * 88 = 176 degrees and the
  // default of 0.25 gives 22 at each joint.
  for (const int bone : bones.Fingers) posture.Turn(bone, {0, 0, -sign * 88 * shape.Fingers});
  for (const int bone : bones.Index) posture.Turn(bone, {0, 0, -sign * 88 * shape.Index});
  posture.Turn(bones.Thumb, Vector3(45, sign * 10, -sign * 18) * shape.Thumb);
}

}  // namespace media

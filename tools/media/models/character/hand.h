#pragma once

#include "media/kit/mesh_builder.h"
#include "media/models/character/rig.h"

namespace media {

/// How far the fingers are closed: 0 is flat and 1 a fist.
struct HandShape {
  float Fingers = 0.25f;
  float Index = 0.15f;
  float Thumb = 0.2f;
};

/// `size` is 1 for Lirra's hand, which is 13 cm long.
HandBones AddHandBones(Skeleton& skeleton, const std::string& prefix, Side side, int forearm,
                       const Frame& wrist, float size);
/// Builds the hand in the pen's present colour.
void BuildHand(MeshBuilder& mesh, const Skeleton& skeleton, const HandBones& bones, Side side, float size,
               float finger_length = 1);
void ShapeHand(Posture& posture, const HandBones& bones, Side side, const HandShape& shape);

}  // namespace media

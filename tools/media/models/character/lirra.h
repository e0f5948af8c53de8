#pragma once

#include "media/kit/mesh_builder.h"
#include "media/kit/skeleton.h"

namespace media {

/// What tells Lirra's two models apart.
struct Outfit {
  uint32_t Dress, Blouse, Trim, Ribbon, Stockings, Shoes;
  bool WearsHat;
};

void BuildBody(MeshBuilder& mesh, const Outfit& outfit);
/// The hair, with its bow or hat.
void BuildHair(MeshBuilder& mesh, const Outfit& outfit);
/// Her everyday hair under a stationmaster's cap.
void BuildCappedHair(MeshBuilder& mesh, const Outfit& outfit);
/// The two tails of the ribbon, as a coarse sheet that a cloth can move.
void BuildRibbonTails(MeshBuilder& mesh, const Outfit& outfit);

/// A bow that faces the z axis of `frame`; `size` is the length of one loop.
void BuildBow(MeshBuilder& mesh, const Frame& frame, float size, uint32_t color);

/// Binds vertices to the hips, spine and chest by their height.
void BindToTorso(MeshBuilder::Vertices vertices);
/// Binds vertices to the hips and, the lower they hang, to the thighs.
void BindAsSkirt(MeshBuilder::Vertices vertices, float follow);
/// Binds vertices to `upper` or `lower` by the side of the joint on which they lie.
void BindAcrossJoint(MeshBuilder::Vertices vertices, const Skeleton& skeleton, int upper, int lower);

}  // namespace media

#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// One joint of a chain, root side first, each below the one before.
struct ChainJoint {
  Vector3 Position;
  float Weight = 1;  ///< 0..1: how willingly it turns.
  /// The result: what to multiply the bone's rotation by, from the left. It includes the joints above.
  Quaternion Turn;
};

/// The part of a joint's turn that is left to make once the joints above it have made theirs.
inline Quaternion OwnTurn(std::span<const ChainJoint> chain, size_t joint) {
  return joint == 0 ? chain[0].Turn : chain[joint].Turn * Inverse(chain[joint - 1].Turn);
}

/// Turns the chain so that the ray from `origin` along `direction`, which its last joint carries, passes
/// through `target`. Each pass spreads what is left of the turn over the joints.
void SolveAim(std::span<ChainJoint> chain, Vector3 origin, Vector3 direction, Vector3 target, int passes);

/// Bends the chain so that `tip`, which its last joint carries, moves by as much of `pull` as bending
/// can give. No joint turns by more than `max_degrees`.
void SolveLean(std::span<ChainJoint> chain, Vector3 tip, Vector3 pull, float max_degrees);

}  // namespace engine

#include "engine/ik/solve/chain.h"

namespace engine {
namespace {

/// Turns the first of `joints` about itself, and with it the others and `carried`.
void TurnFirst(std::span<ChainJoint> joints, Quaternion turn, Vector3& carried) {
  const Vector3 pivot = joints.front().Position;
  for (ChainJoint& joint : joints) {
    joint.Position = pivot + turn * (joint.Position - pivot);
    joint.Turn = turn * joint.Turn;
  }
  carried = pivot + turn * (carried - pivot);
}

/// The first joint's part of a turn that all of `joints` are to make between them.
float FirstShare(std::span<const ChainJoint> joints) {
  float total = 0;
  for (const ChainJoint& joint : joints) total += joint.Weight;
  return total > 0 ? joints.front().Weight / total : 0;
}

}  // namespace

void SolveAim(std::span<ChainJoint> chain, Vector3 origin, Vector3 direction, Vector3 target, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < chain.size(); ++i) {
      const auto joints = chain.subspan(i);
      // Turning about a joint also moves the ray's origin, so compare the two as the joint sees them.
      const Vector3 aimed_at = origin + Normalized(direction) * Distance(origin, target);
      const Quaternion whole = FromToRotation(aimed_at - joints[0].Position, target - joints[0].Position);
      const Quaternion turn = Slerp(Quaternion(), whole, FirstShare(joints));
      TurnFirst(joints, turn, origin);
      direction = turn * direction;
    }
  }
}

void SolveLean(std::span<ChainJoint> chain, Vector3 tip, Vector3 pull, float max_degrees) {
  const Vector3 goal = tip + pull;
  for (size_t i = 0; i < chain.size(); ++i) {
    const auto joints = chain.subspan(i);
    const Quaternion whole = FromToRotation(tip - joints[0].Position, goal - joints[0].Position);
    const Quaternion share = Slerp(Quaternion(), whole, FirstShare(joints));
    TurnFirst(joints, RotateTowards(Quaternion(), share, max_degrees), tip);
  }
}

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {

/// The joints of an arm or a leg, in one space.
struct LimbJoints {
  Vector3 Root;
  Vector3 Middle;
  Vector3 End;
};

/// What to multiply each bone's rotation by, from the left, in the space of the joints.
struct LimbTurns {
  Quaternion Upper;
  Quaternion Lower;
};

/// Brings the limb's end onto `goal`, or as near as its length allows. The middle joint keeps bending the
/// way it does; in a straight limb it moves towards `bend_hint`, a direction.
LimbTurns SolveTwoBone(const LimbJoints& limb, Vector3 goal, Vector3 bend_hint);

}  // namespace engine

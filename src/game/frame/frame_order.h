// Who runs first within a phase of the frame. Everything else has priority 0 and runs in the order of
// creation.
#pragma once

namespace game {

/// For Component::UpdatePriority.
namespace UpdateOrder {
enum : int {
  VRManager = -100,
  VRController,
  Calibration,
  Gestures,
  Player,
  PortableObject,
  TimelineWatchdog
};
}

/// For Component::LateUpdatePriority. The engine's solvers lie between IKManager and LookSolver:
/// the grounder at -60, the full-body solver at -59 and the aim solver at -58.
namespace LateOrder {
enum : int {
  Player = -100,
  PlayerIK,
  PlayerPointer,
  LookAtAI,
  IKManager,
  LookSolver = -50,
  FootRecording,
  SubBones,
  EyeJitter,
  Springs,
  Footsteps,
  LightBeams,
  BeamParticles,
  Projectors,
};
}

}  // namespace game

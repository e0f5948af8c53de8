// The clip and the action that apply a mesh replacer, or revert it.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"
#include "game/stage/props/mesh_replacer.h"

namespace game {

// Runs its order once at each start of the clip. The end of the clip undoes nothing, so a Replace
// lasts until another clip or action runs a Revert.
struct ExecuteMeshReplacer {
  enum class ExecuteType { Replace, Revert };

  static void Describe(engine::Fields<ExecuteMeshReplacer>& fields);

  engine::Exposed<MeshReplacer> Replacer;
  ExecuteType Type = ExecuteType::Replace;
};

class ExecuteMeshReplacerBehaviour : public engine::Behaviour<ExecuteMeshReplacer> {
  void OnPlay() override;
};

namespace CommonTracks {
struct ExecuteMeshReplacerTrack : engine::TrackOf<ExecuteMeshReplacerBehaviour> {};
}  // namespace CommonTracks

// The same order given from a state machine. It borrows ExecuteType from the clip, so both go
// through the same two cases.
class ExecuteMeshReplacerAction : public engine::InstantAction {
 public:
  using ExecuteType = ExecuteMeshReplacer::ExecuteType;

  static void Describe(engine::Fields<ExecuteMeshReplacerAction>& fields);

 private:
  void Act() override;

  // The MeshReplacer is looked up from this when the action runs.
  engine::FsmObject MeshReplacer_;
  ExecuteType Type_ = ExecuteType::Replace;
};

}  // namespace game

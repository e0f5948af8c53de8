/*
 * Lets a timeline clip and a state machine action drive a mesh replacer through one shared helper,
 * and has each of them log a warning and stop when there is no replacer.
 */
#include "game/stage/props/execute_mesh_replacer.h"

namespace game {
namespace {

// Repeating the same type has no effect, since the replacer ignores Replace while it is active and
// Revert while it is not.
void Execute(MeshReplacer& replacer, ExecuteMeshReplacer::ExecuteType type) {
  if (type == ExecuteMeshReplacer::ExecuteType::Replace) {
    replacer.Replace();
  } else {
    replacer.Revert();
  }
}

}  // namespace

void ExecuteMeshReplacer::Describe(engine::Fields<ExecuteMeshReplacer>& fields) {
  fields.Add("_MeshReplacer", &ExecuteMeshReplacer::Replacer);
  fields.Add("_ExecuteType", &ExecuteMeshReplacer::Type);
}

void ExecuteMeshReplacerBehaviour::OnPlay() {
  if (!Replacer) return Log::Warning("{0}: ExecuteMeshReplacer has no replacer", Owner().Name());
  Execute(*Replacer, Type);
}

void ExecuteMeshReplacerAction::Describe(engine::Fields<ExecuteMeshReplacerAction>& fields) {
  fields.Add("MeshReplacer", &ExecuteMeshReplacerAction::MeshReplacer_);
  fields.Add("Type", &ExecuteMeshReplacerAction::Type_);
}

void ExecuteMeshReplacerAction::Act() {
  if (const auto replacer = MeshReplacer_.Find<MeshReplacer>()) return Execute(*replacer, Type_);
  Log::Warning("ExecuteMeshReplacerAction：MeshReplacerが存在しません。SceneObject={0}, State={1}",
               OwnerName(), StateName());
}

}  // namespace game

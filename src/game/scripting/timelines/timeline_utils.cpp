/*
 * Hands a table of references to a player and, on request, to the control clips on its tracks, and
 * tells a paused clip from an ended one.
 */
#include "game/scripting/timelines/timeline_utils.h"

#include "game/scripting/timelines/inheritable_control_playable_asset.h"
#include "game/scripting/timelines/playable_director_state.h"

namespace game {

void TimelineUtils::SetReferenceValues(engine::PlayableDirector& director,
                                       const std::shared_ptr<const engine::ReferenceTable>& table,
                                       bool is_propagate) {
  if (!table) return;
  for (const auto& [name, value] : *table) director.SetReferenceValue(name, value);
  if (!is_propagate) return;

  for (const auto& track : director.OutputTracks()) {
    for (const engine::TimelineClip& clip : track->Clips()) {
      auto* const control = clip.As<InheritableControlPlayableAsset>();
      // Shares the table without copying it. InheritableControlBehaviour reads it in OnCreate, so
      // it must be set before then.
      if (control && control->UpdateDirector) control->ReferenceValues = table;
    }
  }
}

bool TimelineUtils::IsOnlyPaused(const engine::ClipBehaviour& clip) {
  const auto* const tag = clip.Owner().GetComponent<PlayableDirectorState>();
  // Every state but Stop passes, InitialStop included. Without the state component the answer is
  // false.
  return clip.IsClipPlaying() && tag && tag->CurrentState() != PlayableDirectorState::State::Stop;
}

}  // namespace game

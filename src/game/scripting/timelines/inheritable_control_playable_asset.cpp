/*
 * Passes the clip's reference values, and the displays if wanted, to its nested players on
 * creation.
 */
#include "game/scripting/timelines/inheritable_control_playable_asset.h"

#include "game/frame/game_flow.h"
#include "game/scripting/timelines/timeline_utils.h"

namespace game {

void InheritableControlBehaviour::OnCreate() {
  ControlBehaviour::OnCreate();
  const auto& asset = *GetClip().As<InheritableControlPlayableAsset>();
  for (const auto& nested : NestedDirectors()) {
    // False keeps the table from the nested player's own control clips. A null table changes
    // nothing.
    TimelineUtils::SetReferenceValues(*nested, asset.ReferenceValues, false);
    if (const auto flow = GameFlow::Find(); flow && asset.IsBindMonitors)
      flow->BindDisplaysToTimeline(*nested);
  }
}

}  // namespace game

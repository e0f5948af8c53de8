#include "game/scripting/register.h"

#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/trophies/trophy_clips.h"

namespace game::scripting {

void Register(engine::Registry& registry) {
  registry.Add<FsmToTimelineVariables>();
  registry.Add<CommonTracks::UpdateTrophyTrack, CommonTracks::SetTrophyScreenshotForPS4Track,
               SetTrophyScreenshotForPS4>();
}

}  // namespace game::scripting

/*
 * Adds the player, the timeline asset and three track types to the registry, where timeline text
 * finds tracks by type name.
 */
#include "engine/timeline/register.h"

#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/control_track.h"
#include "engine/timeline/playable_director.h"

namespace engine::timeline {

void Register(Registry& registry) {
  registry.Add<PlayableDirector, Timeline>();
  registry.Add<ActivationTrack, AnimationTrack, ControlTrack>();
}

}  // namespace engine::timeline

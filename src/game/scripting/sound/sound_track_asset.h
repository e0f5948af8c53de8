#pragma once

#include <concepts>

#include "engine/timeline/timeline_track.h"

namespace game {

/// The base of the clips that start a sound. Each names its behaviour as `BehaviourType`.
struct SoundPlayableAsset {};

/// The track for one kind of such clips.
template <std::derived_from<SoundPlayableAsset> T>
struct SoundTrackAsset : engine::TrackOf<typename T::BehaviourType> {};

}  // namespace game

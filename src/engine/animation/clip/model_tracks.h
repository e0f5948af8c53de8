#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/assets/model.h"

namespace engine {

/// The channels of one of a model's animations, as a clip's tracks.
std::vector<ClipTrack> TracksOf(const Model& model, const ModelAnimation& animation);

}  // namespace engine

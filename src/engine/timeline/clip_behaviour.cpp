/*
 * Answers from the director and clip that the behaviour points to, so both must be set first.
 */
#include "engine/timeline/clip_behaviour.h"

#include "engine/timeline/playable_director.h"

namespace engine {

Object& ClipBehaviour::Owner() const { return Director_->Owner(); }

const std::string& ClipBehaviour::ClipName() const { return Clip_->Name; }

double ClipBehaviour::ClipDuration() const { return Clip_->Duration; }

}  // namespace engine

/*
 * Makes the bound object active exactly when at least one clip covers the given time.
 */
#include "engine/timeline/activation_track.h"

#include <algorithm>

#include "engine/timeline/timeline_graph.h"

namespace engine {

void ActivationTrack::Apply(const ReferenceValue& binding, double time, bool is_at_end) const {
  const auto covers = [&](const TimelineClip& clip) {
    // A clip's end is outside it, except at the timeline's end, where a clip lasting that long
    // still counts.
    return HasReached(time, clip.Start) &&
           (is_at_end ? HasReached(clip.End(), time) : !HasReached(time, clip.End()));
  };
  if (const Ref<Object> object = binding.As<Object>())
    object->SetActive(std::ranges::any_of(Clips(), covers));
}

}  // namespace engine

#pragma once

#include "engine/timeline/timeline_track.h"

namespace engine {

/// A span in which the track's object is active.
struct ActivationClip {};

/// Keeps the bound object active during its clips and inactive between them. When the timeline stops the
/// object stays as it is, so a clip that lasts to the end leaves it active.
class ActivationTrack : public TrackOf<Behaviour<ActivationClip>> {
  void Apply(const ReferenceValue& binding, double time, bool is_at_end) const override;
};

}  // namespace engine

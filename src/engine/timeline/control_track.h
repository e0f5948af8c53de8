#pragma once

#include <vector>

#include "engine/timeline/timeline_track.h"

namespace engine {

class ParticleSystem;

/// Runs the timeline players and particle systems of an object for the length of the clip.
struct ControlPlayableAsset {
  static void Describe(Fields<ControlPlayableAsset>& fields);

  Exposed<Object> Source;
  bool UpdateDirector = true;
  bool UpdateParticle = true;
  bool SearchHierarchy = false;
  bool Active = true;
};

/// A nested player follows the clip's time, pauses with the timeline, and stops at the clip's end at the
/// latest.
class ControlBehaviour : public Behaviour<ControlPlayableAsset> {
 protected:
  void OnCreate() override;
  const std::vector<Ref<PlayableDirector>>& NestedDirectors() const { return Directors_; }

 private:
  void OnPlay() override;
  void OnFrame() override;
  void OnPause() override;

  std::vector<Ref<PlayableDirector>> Directors_;
  std::vector<Ref<ParticleSystem>> Particles_;
  bool IsRunning_ = false;
  bool WasSourceActive_ = false;
};

struct ControlTrack : TrackOf<ControlBehaviour> {};

}  // namespace engine

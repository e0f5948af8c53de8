#pragma once

#include <memory>

#include "engine/timeline/timeline_track.h"

namespace engine {

class AnimationClip;

/// Lays an animation over the bound animator. Times are seconds.
struct AnimationPlayableAsset {
  static void Describe(Fields<AnimationPlayableAsset>& fields);

  std::shared_ptr<AnimationClip> Animation;
  float From = 0;
  float Speed = 1;
  float FadeIn = 0;
  float FadeOut = 0;
};

class AnimationBehaviour : public Behaviour<AnimationPlayableAsset> {
  void OnFrame() override;
  void OnHold() override { OnFrame(); }
  void OnPause() override;

  int32_t ShownInFrame_ = -1;
};

/// Its binding is an object with an Animator, which needs no controller.
class AnimationTrack : public TrackOf<AnimationBehaviour> {
 public:
  bool HasAnimationOutput() const override { return true; }

 private:
  double NaturalDuration(const TimelineClip& clip) const override;
};

}  // namespace engine

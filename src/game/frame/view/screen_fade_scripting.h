// The two ways in which level logic starts a screen fade. Neither waits for it.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"

namespace game {

/// Starts a fade as the clip starts; the fade then runs on by itself, whatever the clip's length.
struct PlayableScreenFade {
  enum class FadeType { BlackOut, WhiteOut, FadeIn };
  enum class AnimationType { Linear, Curve };

  static void Describe(engine::Fields<PlayableScreenFade>& fields);

  FadeType Type = FadeType::BlackOut;
  AnimationType AnimType = AnimationType::Linear;
  float FadeDuration = 0;  ///< Seconds.
  engine::Curve FadeRateCurve;
  bool OverrideFade = false;  ///< Without it the clip gives way to a fade that is running.
};

class PlayableScreenFadeBehaviour : public engine::Behaviour<PlayableScreenFade> {
  void OnPlay() override;
};

namespace CommonTracks {
struct PlayableScreenFadeTrack : engine::TrackOf<PlayableScreenFadeBehaviour> {};
}  // namespace CommonTracks

/// Starts a linear fade and finishes at once.
class ScreenFadeAction : public engine::InstantAction {
 public:
  using ScreenFadeType = PlayableScreenFade::FadeType;

  static void Describe(engine::Fields<ScreenFadeAction>& fields);

 private:
  void Act() override;

  ScreenFadeType FadeType_ = ScreenFadeType::BlackOut;
  engine::FsmFloat FadeDuration_ = 1;
};

}  // namespace game

/*
 * Plays a stretch of an animation on the bound animator in each frame of a clip. Clip time is
 * mapped to animation time by an offset and a speed, and the track uses the same two values to
 * work out how long a clip naturally lasts.
 */
#include "engine/timeline/animation_track.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"

namespace engine {

void AnimationPlayableAsset::Describe(Fields<AnimationPlayableAsset>& fields) {
  fields.Add("clip", &AnimationPlayableAsset::Animation).Required();
  fields.Add("from", &AnimationPlayableAsset::From).Range(0, Infinity).Note("seconds into the animation");
  fields.Add("speed", &AnimationPlayableAsset::Speed).Range(0.01f, 100);
  fields.Add("fadeIn", &AnimationPlayableAsset::FadeIn);
  fields.Add("fadeOut", &AnimationPlayableAsset::FadeOut);
}

void AnimationBehaviour::OnFrame() {
  const Ref<Animator> animator = Binding<Animator>();
  if (!animator || !Animation) return;
  const auto seconds = [this](double clip_time) { return static_cast<float>(From + clip_time * Speed); };
  // The lower fade wins: 3 s into a 4 s clip with fades of 1 s and 2 s, the weight is min(1, 0.5)
  // = 0.5.
  const float weight = std::min(Progress(ClipTime(), FadeIn), Progress(ClipDuration() - ClipTime(), FadeOut));
  animator->Overlay(Animation, seconds(PreviousClipTime()), seconds(ClipTime()), weight);
  ShownInFrame_ = Time::FrameCount();
}

// The last stretch still counts: its events, its root motion and the pose at the very end.
void AnimationBehaviour::OnPause() {
  // The frame check keeps a stretch already laid over in this frame from being applied twice.
  if (!IsClipPlaying() && ClipProgress() == 1 && ShownInFrame_ != Time::FrameCount()) OnFrame();
}

double AnimationTrack::NaturalDuration(const TimelineClip& clip) const {
  const AnimationPlayableAsset& asset = *clip.As<AnimationPlayableAsset>();
  // A 5 s animation from second 1 at speed 2 lasts (5 - 1) / 2 = 2 s; a start past its end gives
  // 0.
  return asset.Animation && asset.Speed > 0
             ? std::max(0.0f, asset.Animation->Length() - asset.From) / asset.Speed
             : 0;
}

}  // namespace engine

/*
 * Runs the steps of one play by moving each clip between stages. The constructor creates a
 * behaviour for each clip on an unmuted track; Seek marks clips that are not entered as ahead or
 * behind; Evaluate then ends, starts and processes clips for a stretch of time. Clips_ must stay
 * sorted by start, and the timeline must outlive the graph, since behaviours and outputs point
 * into its tracks and clips.
 */
#include "engine/timeline/timeline_graph.h"

#include <algorithm>

#include "engine/timeline/playable_director.h"

namespace engine {
namespace {

double LocalTime(const TimelineClip& clip, double time) {
  // For a clip from 2 to 5, times 1, 4 and 6 give 0, 2 and 3.
  return HasReached(time, clip.End()) ? clip.Duration : std::max(0.0, time - clip.Start);
}

}  // namespace

TimelineGraph::TimelineGraph(PlayableDirector& director, const Timeline& timeline)
    : Director_(director), Duration_(timeline.Duration()) {
  for (const auto& track : timeline.OutputTracks()) {
    if (track->IsMuted_ || track->IsInMutedGroup_) continue;
    Outputs_.push_back({track.get(), director.GetGenericBinding(*track)});
    for (const TimelineClip& clip : track->Clips()) {
      ClipBehaviour& behaviour = *Clips_.emplace_back(track->CreatePlayable(clip, director));
      behaviour.Director_ = &director;
      behaviour.Track_ = track.get();
      behaviour.Clip_ = &clip;
      behaviour.Binding_ = Outputs_.back().Binding;
      Step(behaviour, &ClipBehaviour::OnCreate);
    }
  }
  std::ranges::stable_sort(Clips_, {}, [](const auto& behaviour) { return behaviour->Clip_->Start; });
}

void TimelineGraph::Seek(double time) {
  for (const auto& behaviour : Clips_) {
    const TimelineClip& clip = *behaviour->Clip_;
    // A clip that ends right here is behind, unless it has no length or is the last that could still be
    // shown.
    const bool counts_at_its_end = clip.Duration <= 0 || HasReached(clip.End(), Duration_);
    // In a timeline of 10, a seek to 5 puts a clip from 2 to 5 behind, while a seek to 10 leaves
    // one from 5 to 10 ahead, for the next Evaluate to play.
    const bool is_behind = counts_at_its_end ? !HasReached(clip.End(), time) : HasReached(time, clip.End());
    // An entered clip keeps its stage, so that Evaluate can still give it the OnPause it is owed.
    if (behaviour->IsEntered()) continue;
    behaviour->Stage_ = is_behind ? Stage::Behind : Stage::Ahead;
  }
}

void TimelineGraph::Evaluate(double from, double to, bool holds_end) {
  const bool is_at_end = HasReached(to, Duration_);
  const auto has_ended = [&](const TimelineClip& clip) {
    const bool is_last = clip.Duration > 0 && HasReached(clip.End(), Duration_);
    // Clips that last to the end stop there unless held; a clip of no length ends as soon as it is
    // reached.
    return is_last ? is_at_end && !holds_end : HasReached(to, clip.End());
  };

  // Clips leave before others start, so at a cut the old clip's OnPause comes ahead of the new
  // one's OnPlay.
  for (const auto& behaviour : Clips_) {
    const TimelineClip& clip = *behaviour->Clip_;
    behaviour->PreviousTime_ = LocalTime(clip, from);
    behaviour->Time_ = LocalTime(clip, to);
    if (!behaviour->IsEntered()) continue;
    if (!HasReached(to, clip.Start)) {
      Leave(*behaviour, Stage::Ahead);
    } else if (behaviour->Stage_ == Stage::Active && has_ended(clip)) {
      Leave(*behaviour, Stage::Behind);
    }
  }

  for (const auto& behaviour : Clips_) {
    // Clips_ is sorted by start, so no later clip has begun either.
    if (!HasReached(to, behaviour->Clip_->Start)) break;
    if (behaviour->Stage_ != Stage::Ahead && behaviour->Stage_ != Stage::Suspended) continue;
    behaviour->Stage_ = Stage::Active;
    behaviour->IsPlaying_ = true;
    Step(*behaviour, &ClipBehaviour::OnPlay);
    // A clip from 1 to 1.01 in a step from 0.99 to 1.02 starts and ends here, and still gets one
    // full round.
    if (!has_ended(*behaviour->Clip_)) continue;
    Step(*behaviour, &ClipBehaviour::OnFrame);
    Step(*behaviour, &ClipBehaviour::OnProcess);
    Leave(*behaviour, Stage::Behind);
  }

  StepActive(&ClipBehaviour::OnFrame);
  StepActive(&ClipBehaviour::OnProcess);
  for (const Output& output : Outputs_) output.Track->Apply(output.Binding, to, is_at_end);
}

void TimelineGraph::Hold() {
  for (const auto& behaviour : Clips_) {
    if (!behaviour->IsEntered()) continue;
    behaviour->PreviousTime_ = behaviour->Time_;
    Step(*behaviour, &ClipBehaviour::OnHold);
  }
}

void TimelineGraph::Pause() {
  for (const auto& behaviour : Clips_) {
    if (behaviour->Stage_ != Stage::Active) continue;
    // Unlike Leave, this keeps IsPlaying_ set. An Evaluate that has reached the clip's start gives
    // it OnPlay again.
    behaviour->Stage_ = Stage::Suspended;
    Step(*behaviour, &ClipBehaviour::OnPause);
  }
}

void TimelineGraph::Stop() {
  for (const auto& behaviour : Clips_) {
    if (behaviour->IsEntered()) Leave(*behaviour, Stage::Behind);
  }
  // Clips that never started get this step too, after the entered ones have left.
  for (const auto& behaviour : Clips_) Step(*behaviour, &ClipBehaviour::OnGraphStop);
}

void TimelineGraph::Rebind(const TimelineTrack& track, const ReferenceValue& binding) {
  for (Output& output : Outputs_) {
    if (output.Track == &track) output.Binding = binding;
  }
  for (const auto& behaviour : Clips_) {
    if (behaviour->Track_ == &track) behaviour->Binding_ = binding;
  }
}

void TimelineGraph::Step(ClipBehaviour& clip, void (ClipBehaviour::*step)()) const {
  Guarded(&Director_, [&] { (clip.*step)(); });
}

void TimelineGraph::StepActive(void (ClipBehaviour::*step)()) const {
  for (const auto& behaviour : Clips_) {
    if (behaviour->Stage_ == Stage::Active) Step(*behaviour, step);
  }
}

void TimelineGraph::Leave(ClipBehaviour& clip, Stage stage) const {
  clip.Stage_ = stage;
  clip.IsPlaying_ = false;
  Step(clip, &ClipBehaviour::OnPause);
}

}  // namespace engine

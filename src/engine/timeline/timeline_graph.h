#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/timeline.h"

namespace engine {

/// Frame times do not add up exactly, so a mark counts as reached a microsecond early.
constexpr bool HasReached(double time, double mark) { return time >= mark - 1e-6; }

/// The behaviours of one play of a timeline, and which steps each of them is owed. Its player keeps the
/// clock, and sees to it that no step calls back into the graph.
class TimelineGraph {
 public:
  /// Runs the create steps of the clips on all tracks that are not muted.
  TimelineGraph(PlayableDirector& director, const Timeline& timeline);

  /// Jumps without playing what lies between. The steps that follow from it come with the next Evaluate.
  void Seek(double time);
  /// Plays from one time to a later one. With `holds_end`, clips that last to the timeline's end do not end.
  void Evaluate(double from, double to, bool holds_end);
  void Hold();
  void Pause();
  void Stop();
  void Rebind(const TimelineTrack& track, const ReferenceValue& binding);

 private:
  using Stage = ClipBehaviour::Stage;

  struct Output {
    const TimelineTrack* Track;
    ReferenceValue Binding;
  };

  void Step(ClipBehaviour& clip, void (ClipBehaviour::*step)()) const;
  void StepActive(void (ClipBehaviour::*step)()) const;
  void Leave(ClipBehaviour& clip, Stage stage) const;

  PlayableDirector& Director_;
  double Duration_;
  std::vector<Output> Outputs_;
  std::vector<std::unique_ptr<ClipBehaviour>> Clips_;  // by start; equal ones in the order of the text
};

}  // namespace engine

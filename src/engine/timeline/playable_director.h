#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace engine {

class TimelineGraph;

/// Plays a timeline. What one of its own clips asks of it (play, pause, stop, rebuild) happens after that
/// evaluation. docs/authoring/timelines.md has the rules.
class PlayableDirector : public Component {
 public:
  enum class WrapMode { Hold, Loop, None };
  /// A stopped player reads Paused.
  enum class PlayState { Paused, Playing };

  static void Describe(Fields<PlayableDirector>& fields);

  PlayableDirector();
  ~PlayableDirector() override;

  /// Builds a fresh graph from the mutes, bindings and names as they are now; resumes when paused.
  /// Does nothing while playing or inactive. The first steps come in the next timeline phase.
  void Play();
  void Pause();
  /// Does nothing unless paused.
  void Resume();
  /// Also puts the time back to 0.
  void Stop();
  /// Ends the graph, if there is one, and builds a new one that goes on from the same time.
  void RebuildGraph();

  PlayState State() const { return State_; }
  bool IsPlaying() const { return State_ == PlayState::Playing; }
  /// Raised once for each play, when it has ended for any reason.
  Signal<PlayableDirector&>& Stopped() { return Stopped_; }

  double Time() const { return Time_; }
  /// Jumps there; the clips in between are not played.
  void SetTime(double time);
  /// False from a start, a rebuild or a jump until the clips at that time have had their steps.
  bool IsEvaluated() const { return Graph_ && !HasJumped_; }
  double Duration() const { return GetTimeline() ? GetTimeline()->Duration() : 0; }
  WrapMode GetWrapMode() const { return WrapMode_; }
  void SetWrapMode(WrapMode mode) { WrapMode_ = mode; }

  /// Null when it has none.
  Timeline* GetTimeline() const { return Timeline_.Get().get(); }
  /// The timeline's tracks, those in groups included; none without a timeline.
  std::span<const std::shared_ptr<TimelineTrack>> OutputTracks() const;

  // The name table.

  /// An entry that holds none still hides a reference's default.
  void SetReferenceValue(std::string_view name, ReferenceValue value);
  void ClearReferenceValue(std::string_view name);
  /// Null when the table has no such entry.
  const ReferenceValue* FindReferenceValue(std::string_view name) const;
  /// None when there is no such entry, or it is no T.
  template <class T>
  HandleOf<T> GetReferenceValue(std::string_view name) const {
    const ReferenceValue* const value = FindReferenceValue(name);
    return value ? value->As<T>() : nullptr;
  }
  /// The table's entry, else the reference's default, else none.
  ReferenceValue Resolve(const ExposedReference& reference) const;

  /// Replaces the binding that content gave the track, for this player; a running graph follows at once.
  void SetGenericBinding(const TimelineTrack& track, ReferenceValue value);
  ReferenceValue GetGenericBinding(const TimelineTrack& track) const;

  // For control clips.

  /// Plays from `time` with a fresh graph, but advances only through AdvanceTo until it stops.
  void PlayControlled(double time);
  void AdvanceTo(double time);

 private:
  friend class TimelineTrack;
  using Request = void (PlayableDirector::*)();

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnAnimate() override;

  void Fill(ExposedReference& reference) const { reference.Take(Resolve(reference)); }
  void BuildGraph();
  void Advance(double seconds);
  /// Runs the clips' steps, during which requests are put off.
  template <class Steps>
  void RunSteps(Steps steps);
  /// Queues the request, and answers true, when steps are running.
  bool PutOff(Request request);
  void RunRequests();

  PlacedTimeline Timeline_;
  WrapMode WrapMode_ = WrapMode::None;
  bool PlaysOnActivation_ = false;
  ReferenceTable References_;

  std::map<const TimelineTrack*, ReferenceValue> Bindings_;
  std::unique_ptr<TimelineGraph> Graph_;
  Signal<PlayableDirector&> Stopped_;
  std::vector<Request> Requests_;
  PlayState State_ = PlayState::Paused;
  double Time_ = 0;
  bool HasJumped_ = false;
  bool IsControlled_ = false;
  bool IsBusy_ = false;
};

}  // namespace engine

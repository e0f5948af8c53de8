/*
 * Moves one timeline's clock and hands each stretch of time to a TimelineGraph, which runs the
 * clips' steps. OnAnimate, or AdvanceTo for a controlled player, leads to Advance, which seeks
 * after a build or jump, evaluates, then runs requests and handles the end. While steps run,
 * IsBusy_ is set and calls such as Stop only queue themselves, since they could destroy a graph
 * that is still walking its clips. HasJumped_ links SetTime and BuildGraph to the seek in the next
 * Advance.
 */
#include "engine/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/timeline/timeline_graph.h"

namespace engine {

void PlayableDirector::Describe(Fields<PlayableDirector>& fields) {
  fields.Add("timeline", &PlayableDirector::Timeline_);
  fields.Add("wrapMode", &PlayableDirector::WrapMode_);
  fields.Add("playOnActivation", &PlayableDirector::PlaysOnActivation_);
  fields.Add("references", &PlayableDirector::References_).Note("the name table");
  fields.Handler("Play", &PlayableDirector::Play);
  fields.Handler("Pause", &PlayableDirector::Pause);
  fields.Handler("Resume", &PlayableDirector::Resume);
  fields.Handler("Stop", &PlayableDirector::Stop);
}

PlayableDirector::PlayableDirector() = default;
PlayableDirector::~PlayableDirector() = default;

template <class Steps>
void PlayableDirector::RunSteps(Steps steps) {
  IsBusy_ = true;
  steps();
  IsBusy_ = false;
}

bool PlayableDirector::PutOff(Request request) {
  if (IsBusy_) Requests_.push_back(request);
  return IsBusy_;
}

void PlayableDirector::RunRequests() {
  while (!Requests_.empty()) {
    // Taken off the queue before it runs, because Pause, Stop and RebuildGraph call RunRequests
    // themselves and would otherwise run it again.
    const Request request = Requests_.front();
    Requests_.erase(Requests_.begin());
    (this->*request)();
  }
}

void PlayableDirector::Play() {
  if (PutOff(&PlayableDirector::Play) || !GetTimeline() || !IsActiveAndEnabled()) return;
  State_ = PlayState::Playing;
  if (!Graph_) BuildGraph();
}

void PlayableDirector::Pause() {
  if (PutOff(&PlayableDirector::Pause) || !IsPlaying()) return;
  // A player started by OnEnable has no graph before its first evaluation. Resume needs one, so it
  // is built here.
  if (!Graph_) BuildGraph();
  State_ = PlayState::Paused;
  RunSteps([this] { Graph_->Pause(); });
  RunRequests();
}

void PlayableDirector::Resume() {
  if (!PutOff(&PlayableDirector::Resume) && Graph_) State_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
  if (PutOff(&PlayableDirector::Stop)) return;
  // Noted before the state is cleared, so a second Stop with no start in between raises nothing,
  // even from a Stopped_ listener.
  const bool was_started = Graph_ || IsPlaying();
  State_ = PlayState::Paused;
  if (Graph_) RunSteps([this] { Graph_->Stop(); });
  Graph_.reset();
  Time_ = 0;
  IsControlled_ = false;
  if (was_started) Guarded(this, [this] { Stopped_(*this); });
  RunRequests();
}

void PlayableDirector::RebuildGraph() {
  if (PutOff(&PlayableDirector::RebuildGraph) || !Graph_) return;
  RunSteps([this] { Graph_->Stop(); });
  Graph_.reset();
  BuildGraph();
  RunRequests();
}

void PlayableDirector::BuildGraph() {
  // The constructor runs the create steps, so it counts as busy; what they request waits for the
  // next RunRequests.
  RunSteps([this] { Graph_ = std::make_unique<TimelineGraph>(*this, *GetTimeline()); });
  HasJumped_ = true;
}

void PlayableDirector::SetTime(double time) {
  Time_ = std::max(0.0, time);
  HasJumped_ = true;
}

void PlayableDirector::PlayControlled(double time) {
  if (IsBusy_) return;  // the control clip is one of its own, or of a player that it controls
  RebuildGraph();
  Play();
  if (!IsPlaying()) return;
  IsControlled_ = true;
  SetTime(WrapMode_ == WrapMode::Loop && Duration() > 0 ? std::fmod(time, Duration()) : time);
}

void PlayableDirector::AdvanceTo(double time) {
  if (!IsControlled_ || !IsPlaying() || IsBusy_) return;
  if (WrapMode_ == WrapMode::Loop && Duration() > 0) {
    time = std::fmod(time, Duration());
    // With a duration of 4 and Time_ at 3.5, a target of 8.5 becomes 0.5, then 4.5, so Advance
    // gets 1 second and wraps to 0.5.
    if (!HasReached(time, Time_)) time += Duration();
  } else if (!HasReached(time, Time_)) {
    // Going back is a jump, and the Advance of 0 seconds that follows still seeks and evaluates
    // there.
    SetTime(time);
  }
  Advance(std::max(0.0, time - Time_));
}

// The graph waits for the first evaluation, so that whoever activated the player can still fill its table.
void PlayableDirector::OnEnable() {
  if (!PlaysOnActivation_ || !GetTimeline() || PutOff(&PlayableDirector::Play)) return;
  State_ = PlayState::Playing;
}

void PlayableDirector::OnAnimate() {
  if (IsPlaying() && !Graph_) BuildGraph();
  if (!Graph_) return;
  if (!IsPlaying() || engine::Time::Delta() <= 0) {
    RunSteps([this] { Graph_->Hold(); });
    RunRequests();
  } else if (!IsControlled_) {
    Advance(engine::Time::Delta());
  }
}

void PlayableDirector::Advance(double seconds) {
  const double end = Duration();
  const double from = std::min(Time_, end);
  const bool reaches_end = HasReached(from + seconds, end);
  // Cleared before the steps run, so if it is true after them, a step has called SetTime, and that
  // jump wins over the wrap below.
  if (std::exchange(HasJumped_, false)) Graph_->Seek(from);

  Time_ = reaches_end ? end : from + seconds;
  RunSteps([&] { Graph_->Evaluate(from, Time_, WrapMode_ == WrapMode::Hold); });

  // The requests come between two rounds, so a loop that was stopped at its end plays nothing of the next.
  const bool wraps = reaches_end && WrapMode_ == WrapMode::Loop && !HasReached(0, end) && !HasJumped_;
  // Done before the requests, so a graph rebuilt by one of them goes on from the start.
  if (wraps) SetTime(0);
  RunRequests();
  if (!reaches_end || !IsPlaying() || !Graph_) return;

  // With a duration of 4, going 1 second from 3.5 evaluates 3.5 to 4, then 0 to 0.5. The fmod
  // drops whole rounds from a long frame instead of playing them.
  if (wraps) return Advance(std::fmod(std::max(0.0, from + seconds - end), end));
  // The time is checked again, since a step or request may have moved it away from the end.
  if (WrapMode_ == WrapMode::None && HasReached(Time_, end)) Stop();
}

std::span<const std::shared_ptr<TimelineTrack>> PlayableDirector::OutputTracks() const {
  if (!GetTimeline()) return {};
  return GetTimeline()->OutputTracks();
}

void PlayableDirector::SetReferenceValue(std::string_view name, ReferenceValue value) {
  References_.insert_or_assign(std::string(name), std::move(value));
}

void PlayableDirector::ClearReferenceValue(std::string_view name) { References_.erase(std::string(name)); }

const ReferenceValue* PlayableDirector::FindReferenceValue(std::string_view name) const {
  const auto found = References_.find(name);
  return found == References_.end() ? nullptr : &found->second;
}

ReferenceValue PlayableDirector::Resolve(const ExposedReference& reference) const {
  const std::string& name = reference.ReferenceName();
  const ReferenceValue* const entry = name.empty() ? nullptr : FindReferenceValue(name);
  return entry ? *entry : Timeline_.DefaultOf(reference);
}

void PlayableDirector::SetGenericBinding(const TimelineTrack& track, ReferenceValue value) {
  // The graph copies the value first, because the next line moves it away.
  if (Graph_) Graph_->Rebind(track, value);
  Bindings_[&track] = std::move(value);
}

ReferenceValue PlayableDirector::GetGenericBinding(const TimelineTrack& track) const {
  const auto found = Bindings_.find(&track);
  return found == Bindings_.end() ? Resolve(track.DefaultBinding()) : found->second;
}

}  // namespace engine

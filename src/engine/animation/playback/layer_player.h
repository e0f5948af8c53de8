#pragma once

#include <array>

#include "engine/animation/playback/state_visit.h"

namespace engine {

/// A step that the behaviours of one visit are due.
struct StateNotice {
  enum class Step { Enter, Update, Exit };

  Step Due;
  int32_t Layer;
  uint32_t Visit;
  const AnimatorState* State;
  AnimatorStateInfo Info;
};

/// What one step of a controller's layers leaves to be done once the pose is written.
struct StepResults {
  std::vector<StateNotice> Notices;
  std::vector<const AnimationEvent*> Events;
  RootStep Travel;
};

/// Runs the states and transitions of one layer.
class LayerPlayer {
 public:
  LayerPlayer(const AnimatorLayer& layer, int32_t index, const ParameterValues& parameters, SlotClips clips);

  /// Moves time on, ends a finished cross-fade, and then takes at most one transition.
  void Step(float delta_time, ParameterValues& parameters, StepResults& results);

  float Weight() const { return Weight_; }
  void SetWeight(float weight) { Weight_ = Clamp01(weight); }

  bool IsInTransition() const { return Count_ > 1; }
  /// The source for as long as a cross-fade runs.
  const StateVisit& Current() const { return Visits_[0]; }
  /// The destination of the cross-fade, or else the current state.
  const StateVisit& Newest() const { return Visits_[Count_ - 1]; }
  AnimatorTransitionInfo TransitionInfo() const;

  /// The visits that show in the pose, and how much of it each has.
  std::span<const StateVisit> Visits() const { return {Visits_.data(), Count_}; }
  float ShareOf(size_t visit) const;

 private:
  /// The source, up to two destinations that were cut short, and the present destination.
  static constexpr size_t MostVisits = 4;

  float FadeProgress() const { return Progress(FadeTime_, FadeDuration_); }
  void Advance(float delta_time, const ParameterValues& parameters, StepResults& results);
  const Transition* ChooseTransition(const ParameterValues& parameters) const;
  void Start(const Transition& transition, const ParameterValues& parameters, StepResults& results);
  void CutFadeShort(StepResults& results);
  void EndFade(StepResults& results);
  void Notify(StateNotice::Step step, const StateVisit& visit, StepResults& results) const;

  const AnimatorLayer* Layer_;
  int32_t Index_;
  SlotClips Clips_;
  float Weight_;
  std::array<StateVisit, MostVisits> Visits_;
  std::array<float, MostVisits> OldShares_{};  ///< Of the pose that is fading out.
  size_t Count_ = 1;
  uint32_t VisitCount_ = 0;
  bool HasEntered_ = false;
  float FadeTime_ = 0, FadeDuration_ = 0;
};

}  // namespace engine

/*
 * Plays one layer as a short row of visits: the source at index 0, destinations that were cut
 * short after it, and the present destination last. A step advances them all, ends a fade that is
 * complete, reports updates and then may start a transition. Notices and events are only collected
 * here, in the order in which they are due.
 */
#include "engine/animation/playback/layer_player.h"

#include <algorithm>
#include <utility>

namespace engine {

using enum StateNotice::Step;

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, int32_t index, const ParameterValues& parameters,
                         SlotClips clips)
    : Layer_(&layer), Index_(index), Clips_(clips), Weight_(layer.Weight) {
  Visits_[0].Begin(layer.States.front(), ++VisitCount_, 0);
  Visits_[0].Weigh(parameters, clips);
}

void LayerPlayer::Step(float delta_time, ParameterValues& parameters, StepResults& results) {
  // The constructor has no results to write to, so the first state's enter notice waits for the
  // first step.
  if (!std::exchange(HasEntered_, true)) Notify(Enter, Current(), results);
  Advance(delta_time, parameters, results);
  // Ended before the updates go out, so the old source gets its exit and no further update.
  if (IsInTransition() && FadeProgress() >= 1) EndFade(results);
  Notify(Update, Current(), results);
  if (IsInTransition()) Notify(Update, Newest(), results);

  if (const Transition* transition = ChooseTransition(parameters)) {
    parameters.TakeTriggers(*transition);
    Start(*transition, parameters, results);
  }
}

AnimatorTransitionInfo LayerPlayer::TransitionInfo() const {
  return IsInTransition() ? AnimatorTransitionInfo{FadeDuration_, FadeProgress()} : AnimatorTransitionInfo{};
}

float LayerPlayer::ShareOf(size_t visit) const {
  if (!IsInTransition()) return 1;
  // The old shares add up to 1, so the total stays 1: at progress 0.25, old shares 0.7 and 0.3
  // show as 0.525 and 0.225.
  return visit == Count_ - 1 ? FadeProgress() : OldShares_[visit] * (1 - FadeProgress());
}

void LayerPlayer::Advance(float delta_time, const ParameterValues& parameters, StepResults& results) {
  if (IsInTransition()) FadeTime_ += delta_time;
  for (size_t i = 0; i < Count_; ++i) {
    StateVisit& visit = Visits_[i];
    visit.Weigh(parameters, Clips_);
    visit.Advance(delta_time);
    if (Index_ == 0) results.Travel.Add(visit.Travel(), ShareOf(i) * Weight_);
    // Visits between source and destination have had their exit notice; they still move in the
    // pose but send no events.
    const bool cut_short = i > 0 && i < Count_ - 1;
    if (Weight_ > 0 && !cut_short) visit.CollectEvents(results.Events);
  }
}

const Transition* LayerPlayer::ChooseTransition(const ParameterValues& parameters) const {
  const auto is_due = [&](const Transition& transition) {
    return parameters.Meets(transition) &&
           (!transition.ExitTime || Newest().HasReached(*transition.ExitTime));
  };
  for (const Transition& transition : Layer_->AnyState) {
    // A flag that stays set would otherwise restart its state in every frame.
    const bool re_enters = &Layer_->States[transition.Destination] == &Newest().State();
    if (is_due(transition) && (!re_enters || parameters.UsesTrigger(transition))) return &transition;
  }
  // Transitions from any state may interrupt a fade; a state's own must wait for its end.
  if (IsInTransition()) return nullptr;
  const std::vector<Transition>& own = Current().State().Transitions;
  const auto found = std::ranges::find_if(own, is_due);
  return found == own.end() ? nullptr : &*found;
}

void LayerPlayer::Start(const Transition& transition, const ParameterValues& parameters,
                        StepResults& results) {
  if (IsInTransition()) {
    CutFadeShort(results);
  } else {
    OldShares_[0] = 1;
  }
  StateVisit& visit = Visits_[Count_++];
  visit.Begin(Layer_->States[transition.Destination], ++VisitCount_, transition.Offset);
  visit.Weigh(parameters, Clips_);
  FadeTime_ = 0;
  FadeDuration_ = transition.Duration;
  // Without a duration the source exits before the destination enters, and Newest() is then index
  // 0.
  if (FadeDuration_ <= 0) EndFade(results);
  Notify(Enter, Newest(), results);
}

// The destination is left, but stays in the pose with the share it had, so that nothing jumps.
void LayerPlayer::CutFadeShort(StepResults& results) {
  Notify(Exit, Newest(), results);
  for (size_t i = 0; i < Count_; ++i) OldShares_[i] = ShareOf(i);
  if (Count_ < MostVisits) return;
  // The source is passed over because EndFade still owes it an exit. Shares 0.4, 0.1, 0.2, 0.3
  // become 0.5, 0.3, 0.2: the source absorbs the faintest, and the last visit fills the gap.
  const auto faintest = std::min_element(OldShares_.begin() + 1, OldShares_.end()) - OldShares_.begin();
  OldShares_[0] += OldShares_[faintest];
  --Count_;
  std::swap(Visits_[faintest], Visits_[Count_]);
  OldShares_[faintest] = OldShares_[Count_];
}

void LayerPlayer::EndFade(StepResults& results) {
  Notify(Exit, Current(), results);
  // Visits in between need no exit here, as CutFadeShort gave them theirs.
  std::swap(Visits_[0], Visits_[Count_ - 1]);
  Count_ = 1;
}

void LayerPlayer::Notify(StateNotice::Step step, const StateVisit& visit, StepResults& results) const {
  if (visit.State().Behaviours.empty()) return;
  results.Notices.push_back({step, Index_, visit.Number(), &visit.State(), visit.Info()});
}

}  // namespace engine

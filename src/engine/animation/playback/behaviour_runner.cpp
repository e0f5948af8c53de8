/*
 * Turns the notices of a step into calls on cloned behaviours, with one set of clones per running
 * visit. Run finds the set by state and visit number, and the set's Entered count decides which
 * behaviours get updates and exits. A behaviour may stop the runner from inside a call, so the
 * count and the stop flag are kept correct before control passes to it.
 */
#include "engine/animation/playback/behaviour_runner.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"

namespace engine {

void BehaviourRunner::Run(Animator& animator, std::span<const StateNotice> notices) {
  for (const StateNotice& notice : notices) {
    if (IsStopped_) return;
    const auto is_visited = [&](const Set& set) {
      return set.Last.State == notice.State && set.Last.Visit == notice.Visit;
    };
    const auto visited = std::ranges::find_if(Sets_, is_visited);
    Set& set = visited == Sets_.end() ? FreeSet(*notice.State) : *visited;
    set.Last = notice;
    switch (notice.Due) {
      case StateNotice::Step::Enter: Enter(animator, set); break;
      case StateNotice::Step::Update: Update(animator, set); break;
      case StateNotice::Step::Exit: Exit(animator, set); break;
    }
  }
}

void BehaviourRunner::Stop(Animator& animator) {
  IsStopped_ = true;
  for (Set& set : Sets_) Exit(animator, set);
}

BehaviourRunner::Set& BehaviourRunner::FreeSet(const AnimatorState& state) {
  for (Set& set : Sets_) {
    // A set is reusable once its behaviours have exited; clones and their fields carry over to the
    // next visit.
    if (set.Last.State == &state && set.Entered == 0) return set;
  }
  Set& set = Sets_.emplace_back();
  for (const auto& prototype : state.Behaviours) {
    set.Behaviours.emplace_back(
        static_cast<StateBehaviour*>(prototype->GetTypeInfo()->Clone(*prototype).release()));
  }
  return set;
}

void BehaviourRunner::Enter(Animator& animator, Set& set) {
  while (set.Entered < set.Behaviours.size() && !IsStopped_) {
    // Counted before the call, so a behaviour that stops the runner while entering still gets its
    // exit.
    Guarded(&animator,
            [&] { set.Behaviours[set.Entered++]->OnStateEnter(animator, set.Last.Info, set.Last.Layer); });
  }
}

void BehaviourRunner::Update(Animator& animator, const Set& set) const {
  for (size_t i = 0; i < set.Entered; ++i) {
    Guarded(&animator, [&] { set.Behaviours[i]->OnStateUpdate(animator, set.Last.Info, set.Last.Layer); });
  }
}

void BehaviourRunner::Exit(Animator& animator, Set& set) {
  // Zeroed first, so a Stop from within an exit does not exit this set twice.
  const size_t entered = std::exchange(set.Entered, 0);
  for (size_t i = 0; i < entered; ++i) {
    Guarded(&animator, [&] { set.Behaviours[i]->OnStateExit(animator, set.Last.Info, set.Last.Layer); });
  }
}

}  // namespace engine

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A world's clock, and its lists of who runs when. Everything that it calls may change those lists.
class Scheduler {
 public:
  struct Clock {
    int32_t Frame = 0;
    float Scale = 1;
    float Delta = 0;
    double Now = 0;
    double PhysicsDebt = 0;  ///< Game time that physics has not yet stepped.
  };

  Clock& GetClock() { return Clock_; }
  void BeginFrame();

  /// Queues the start hook, which also enters the component into the phases.
  void QueueStart(Component& component) { Unstarted_.emplace_back(component); }
  void RunStarts();
  void RunPhase(Phase phase);

  SequenceHandle Start(Component& owner, Sequence sequence);
  void RunSequences();

  void CallAt(double time, Component& owner, std::function<void()> callback);
  void CancelCalls(const Component& owner);
  void RunDueCalls();

 private:
  struct Entry {
    Ref<Component> Target;
    int Priority;
    uint32_t Birth;
  };
  struct PhaseList {
    std::vector<Entry> Entries;
    std::vector<Entry> Joining;
  };
  struct TimedCall {
    double Time;
    Ref<Component> Owner;
    std::function<void()> Callback;
  };

  void Enter(Component& component);
  static void Admit(PhaseList& list);
  template <void (Component::*Hook)()>
  void RunList(Phase phase);

  Clock Clock_;
  std::vector<Ref<Component>> Unstarted_;
  std::array<PhaseList, 4> Phases_;
  std::vector<std::shared_ptr<detail::Running>> Sequences_;
  std::vector<TimedCall> Calls_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine::detail {

/// A started sequence: its stack of nested coroutines, and what the innermost one waits for.
struct Running {
  enum class Clock { None, Game, Real };

  Running(Entity& owner, Sequence sequence);

  /// Takes a step if the wait is over.
  void Poll();
  /// Runs until the next wait or the end.
  void Resume();
  void Stop();

  void Push(Sequence sequence);
  /// At least until the next frame, and until `clock` has gone on by `seconds`.
  void WaitFor(Clock clock, double seconds);
  void WaitUntil(std::function<bool()> condition);

  bool IsOver = false;

 private:
  bool IsWaitOver() const;

  Ref<Entity> Owner_;
  std::vector<Sequence> Stack_;
  bool IsInside_ = false;  // its frames must not be freed while they run
  int32_t WaitFrame_ = 0;
  Clock WaitClock_ = Clock::None;
  double WaitEnd_ = 0;
  std::function<bool()> Condition_;
};

}  // namespace engine::detail

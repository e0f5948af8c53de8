#pragma once

#include <functional>
#include <memory>

namespace engine {

/// A few threads for loading and thinking. Results are handed over on the main thread, by Deliver.
class Workers {
 public:
  Workers();
  /// Waits for the jobs that have begun and drops the rest.
  ~Workers();

  /// Runs `work` on a worker and later `done` on the main thread. Both are destroyed on the main thread.
  void Submit(std::function<void()> work, std::function<void()> done);
  /// Runs `done` for every finished job, in the order of submission.
  void Deliver();
  /// Blocks until every submitted job has finished.
  void Wait();

 private:
  struct State;
  std::unique_ptr<State> State_;
};

}  // namespace engine

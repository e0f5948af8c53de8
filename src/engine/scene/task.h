#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/scene/sequence.h"
#include "engine/scene/world.h"

namespace engine {

/// Work on a worker thread. It becomes done at the start of a frame; a sequence can await it.
template <class T>
class Task : public Operation {
 public:
  /// `work` must not touch the world or anything that the main thread changes.
  template <class Work>
  static std::shared_ptr<Task> Start(Work work) {
    auto task = std::make_shared<Task>();
    World::Current().GetWorkers().Submit(
        [task, work = std::move(work)]() mutable {
          try {
            task->Result_ = work();
          } catch (...) {
            task->Error_ = std::current_exception();
          }
        },
        [task] { task->MarkDone(); });
    return task;
  }

  /// Only once it is done. Throws what the work threw.
  T& Result() {
    if (Error_) std::rethrow_exception(Error_);
    return Result_.value();
  }

 private:
  std::optional<T> Result_;
  std::exception_ptr Error_;
};

template <class Work>
auto RunTask(Work work) {
  return Task<std::invoke_result_t<Work&>>::Start(std::move(work));
}

}  // namespace engine

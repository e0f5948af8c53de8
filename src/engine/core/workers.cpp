/*
 * Runs submitted jobs on at most three threads and hands their results back on whichever thread
 * calls Deliver. A job goes from Waiting through Running to Finished in one list, until Deliver
 * takes it out, calls its Done and keeps the emptied node for a later Submit. One mutex guards the
 * lists and stages, and is released while Work or Done runs.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t MostThreads = 3;

struct Job {
  enum class Stage { Waiting, Running, Finished };

  std::function<void()> Work;
  std::function<void()> Done;
  Stage Now = Stage::Waiting;
};

// A std::exception ends here, so a job whose Work throws one still becomes Finished and gets its
// Done.
void RunGuarded(const std::function<void()>& function) {
  try {
    if (function) function();
  } catch (const std::exception& error) {
    Log::Write(LogType::Fault, Format("worker task: {0}", error.what()));
  }
}

}  // namespace

struct Workers::State {
  void Serve() {
    std::unique_lock lock(Mutex);
    while (!Closing) {
      const auto job = std::ranges::find(Jobs, Job::Stage::Waiting, &Job::Now);
      if (job == Jobs.end()) {
        Changed.wait(lock);
        continue;
      }
      job->Now = Job::Stage::Running;
      // `job` stays valid without the lock: list nodes don't move, and Deliver takes only finished
      // ones.
      lock.unlock();
      RunGuarded(job->Work);
      lock.lock();
      job->Now = Job::Stage::Finished;
      // Wait and the idle workers share this condition, so all are woken.
      Changed.notify_all();
    }
  }

  std::mutex Mutex;
  std::condition_variable Changed;
  std::list<Job> Jobs;
  std::list<Job> Spare;  // delivered and emptied; a movie submits a job for each of its frames
  bool Closing = false;
  std::vector<std::jthread> Threads;  // last, so that they are joined first
};

Workers::Workers() : State_(std::make_unique<State>()) {}

// The lock is released before State_ is destroyed, which lets the threads see Closing and be
// joined.
Workers::~Workers() {
  const std::lock_guard lock(State_->Mutex);
  State_->Closing = true;
  State_->Changed.notify_all();
}

void Workers::Submit(std::function<void()> work, std::function<void()> done) {
  State& state = *State_;
  const std::lock_guard lock(state.Mutex);
  if (state.Spare.empty()) state.Spare.emplace_back();
  state.Spare.front() = {std::move(work), std::move(done)};
  state.Jobs.splice(state.Jobs.end(), state.Spare, state.Spare.begin());
  // Undelivered finished jobs count too: a second job beside one thread starts another.
  if (state.Threads.size() < std::min(state.Jobs.size(), MostThreads)) {
    state.Threads.emplace_back([&state] { state.Serve(); });
  }
  state.Changed.notify_all();
}

void Workers::Deliver() {
  std::list<Job> finished;
  {
    const std::lock_guard lock(State_->Mutex);
    for (auto next = State_->Jobs.begin(); next != State_->Jobs.end();) {
      const auto job = next++;
      if (job->Now == Job::Stage::Finished) finished.splice(finished.end(), State_->Jobs, job);
    }
  }
  // Unlocked, so that a Done may call Submit.
  for (const Job& job : finished) RunGuarded(job.Done);
  for (Job& job : finished) job = {};
  const std::lock_guard lock(State_->Mutex);
  State_->Spare.splice(State_->Spare.end(), finished);
}

void Workers::Wait() {
  std::unique_lock lock(State_->Mutex);
  State_->Changed.wait(lock, [this] {
    return std::ranges::all_of(State_->Jobs, [](const Job& job) { return job.Now == Job::Stage::Finished; });
  });
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct Running;
}

// What a sequence can `co_await`, besides another Sequence, a SequenceHandle or a shared_ptr to an Operation.

struct NextFrame {};
/// Game time, which stands while paused. At least one frame.
struct Seconds {
  explicit Seconds(float length) : Length(length) {}
  float Length;
};
/// Unscaled time. At least one frame.
struct RealSeconds {
  explicit RealSeconds(float length) : Length(length) {}
  float Length;
};
/// Asks at once, then once a frame. It does not wait when the condition already holds.
struct Until {
  explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
  std::function<bool()> Condition;
};
inline Until While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

/// Something that finishes in a later frame.
class Operation {
 public:
  virtual ~Operation() = default;
  bool IsDone() const { return IsDone_; }
  void MarkDone() { IsDone_ = true; }

 private:
  bool IsDone_ = false;
};

/// Names a sequence that was started. Dropping the handle does not stop it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<detail::Running> running) : Running_(std::move(running)) {}

  /// False once it has ended for any reason.
  bool IsRunning() const;
  /// It takes no further step; one that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::Running> Running_;
};

/// Work that spans frames, as a coroutine. It does nothing until Component::Run starts it or a sequence
/// awaits it. Take parameters by value, and never let a lambda with captures be one: references and captures
/// die at the first wait.
class [[nodiscard]] Sequence {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : Frame_(std::exchange(other.Frame_, nullptr)) {}
  Sequence& operator=(Sequence other) noexcept {
    std::swap(Frame_, other.Frame_);
    return *this;
  }
  ~Sequence();

 private:
  friend struct detail::Running;
  explicit Sequence(Frame frame) : Frame_(frame) {}

  Frame Frame_;
};

class Sequence::promise_type {
 public:
  /// Suspends unless there is nothing to wait for. What is awaited is noted in the running sequence.
  struct Wait {
    bool await_ready() const noexcept { return IsOver; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
    bool IsOver = false;
  };

  Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { Error_ = std::current_exception(); }

  Wait await_transform(NextFrame);
  Wait await_transform(Seconds seconds);
  Wait await_transform(RealSeconds seconds);
  Wait await_transform(Until until);
  /// The nested sequence starts at once, and this one goes on in the step in which that one ends.
  Wait await_transform(Sequence nested);
  Wait await_transform(SequenceHandle other);
  /// A null operation counts as done.
  Wait await_transform(std::shared_ptr<const Operation> operation);

 private:
  friend struct detail::Running;

  detail::Running* Running_ = nullptr;
  std::exception_ptr Error_;
};

}  // namespace engine

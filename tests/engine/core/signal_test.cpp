/*
 * Checks the lifetime rules of references, signals and callbacks by destroying or changing them at
 * awkward moments, with a counting entity as target and listener.
 */
#include "engine/core/signal.h"

namespace {

using namespace engine;

struct Counter : Entity {
  void Count() { ++Calls; }
  int Calls = 0;
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Counter>();
  const Ref<Counter> stale = *first;
  first.reset();
  // This may get the slot that the first one left, and the stale reference must not take it for
  // its old target.
  Counter second;
  const Ref<Counter> fresh = second;
  EXPECT_TRUE(stale == nullptr);
  EXPECT_TRUE(stale == Ref<Counter>());
  EXPECT_FALSE(stale == fresh);
  EXPECT_THROW(stale->Count(), std::logic_error);
}

TEST(Signal, RemovalTakesOneRegistrationAndADeadOwnerIsSkipped) {
  Signal<> signal;
  Counter kept;
  auto gone = std::make_unique<Counter>();
  signal.Add(&kept, &Counter::Count);
  signal.Add(gone.get(), [] { ADD_FAILURE() << "called for a dead owner"; });
  signal.Add(&kept, &Counter::Count);
  signal.Remove(&kept, &Counter::Count);
  gone.reset();
  signal();
  EXPECT_EQ(kept.Calls, 1);
}

TEST(Signal, CallsASnapshotEvenWhenAListenerChangesOrDestroysIt) {
  auto signal = std::make_unique<Signal<>>();
  std::string order;
  const Callback<> second = [&] { order += "b"; };
  // The first listener removes the second, adds a third and destroys the signal, yet the running
  // call still reaches exactly the listeners it began with.
  signal->Add([&] {
    signal->Remove(second);
    signal->Add([&] { order += "x"; });
    signal.reset();
    order += "a";
  });
  signal->Add(second);
  (*signal)();
  EXPECT_EQ(order, "ab");
}

TEST(Callback, MayReplaceItselfWhileItRuns) {
  Callback<> callback;
  std::string seen;
  // The captured text lives inside the callback, so reading it after the reset works only if the
  // running function is kept alive until it returns.
  callback = [&, text = std::string(40, 'a')] {
    callback = nullptr;
    seen = text;
  };
  callback();
  EXPECT_EQ(seen.size(), 40U);
}

}  // namespace

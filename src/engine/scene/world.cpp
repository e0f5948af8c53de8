/*
 * Builds, steps and tears down the one world that a thread may have. Step takes in what came from
 * outside, runs due calls and starts, then physics, updates, sequences and animation, and only
 * then frees what was doomed on the way. Systems get their hooks at both ends of the frame and in
 * each physics step. Teardown goes from objects to workers to globals to the scheduler, so that
 * the last hooks of objects still find the rest.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

thread_local World* CurrentWorld = nullptr;

}  // namespace

World::World(uint32_t seed)
    : Workers_(std::make_unique<Workers>()), Scheduler_(std::make_unique<Scheduler>()) {
  // A throw here skips the destructor, so CurrentWorld keeps pointing at the world that was there
  // first.
  if (CurrentWorld) throw std::logic_error("there already is a world");
  CurrentWorld = this;
  // Kept_ never goes through Populate, yet it is the active scene until another one is populated.
  Kept_.IsLoaded_ = true;
  Random::Seed(seed);
  Log::SetEnabled(true);
}

World::~World() {
  while (!Scenes_.empty()) CloseScene(*Scenes_.back());
  while (!Kept_.Roots_.empty()) DestroyNow({Kept_.Roots_.begin(), Kept_.Roots_.end()});
  Workers_.reset();  // their jobs may use the globals
  while (!OwnedGlobals_.empty()) {
    // Taken off the list before it is freed, since its destructor may install another global; the
    // loop then frees that one next.
    OwnedGlobal last = std::move(OwnedGlobals_.back());
    OwnedGlobals_.pop_back();
    last.Value.reset();
    Globals_[last.Index] = nullptr;
  }
  Scheduler_.reset();
  CurrentWorld = nullptr;
}

World& World::Current() {
  if (!CurrentWorld) throw std::logic_error("there is no world on this thread");
  return *CurrentWorld;
}

void World::Step() {
  Scheduler& scheduler = *Scheduler_;
  Scheduler::Clock& clock = scheduler.GetClock();
  scheduler.BeginFrame();

  // What comes from outside: finished loads and tasks, devices, timed calls.
  if (WaitsForWorkers_) Workers_->Wait();
  Workers_->Deliver();
  RunSystems(&System::OnFrameStart);
  scheduler.RunDueCalls();

  scheduler.RunStarts();

  // Hooks in physics steps see the fixed step as the delta; the frame's own is put back after the
  // loop. A debt of 2.5 steps runs the loop twice and leaves 0.5 in the clock.
  const float frame_delta = std::exchange(clock.Delta, Time::PhysicsStep);
  for (; clock.PhysicsDebt >= Time::PhysicsStep; clock.PhysicsDebt -= Time::PhysicsStep) {
    scheduler.RunPhase(Phase::PhysicsStep);
    RunSystems(&System::OnPhysicsStep);
  }
  clock.Delta = frame_delta;

  scheduler.RunPhase(Phase::Update);
  scheduler.RunSequences();
  scheduler.RunPhase(Phase::Animate);  // timelines, then animators
  scheduler.RunPhase(Phase::LateUpdate);
  DestroyDoomed();
  RunSystems(&System::OnFrameEnd);
}

void World::RunSystems(void (System::*hook)()) {
  for (size_t i = 0; i < Systems_.size(); ++i) {  // a hook may bring another into being
    // Copied out, because a system installed by the hook can make Systems_ reallocate.
    System* const system = Systems_[i];
    Guarded(system, [system, hook] { (system->*hook)(); });
  }
}

size_t World::NextGlobalIndex() {
  // Counted for the whole process, so a type has the same index in every world. Atomic, since
  // threads may ask for their first index at once.
  static std::atomic<size_t> count = 0;
  return count++;
}

void World::AddGlobal(size_t index, std::shared_ptr<void> global) {
  // Index 5 in a table of 2 grows it to 6; the slots between stay null, which Find reports as
  // absent.
  if (index >= Globals_.size()) Globals_.resize(index + 1);
  Globals_[index] = global.get();
  OwnedGlobals_.push_back({index, std::move(global)});
}

void World::DestroyDoomed() {
  for (size_t i = 0; i < Doomed_.size(); ++i) {  // a destroy hook may doom more
    if (const auto object = Doomed_[i].As<Object>()) {
      DestroyNow({object});
    } else if (const auto component = Doomed_[i].As<Component>()) {
      DestroyNow(*component);
    }
  }
  Doomed_.clear();
}

void World::DestroyNow(std::vector<Ref<Object>> objects) {
  // A hook may add to the trees or move things out of them, so look again until nothing is left to finish.
  for (bool found = true; found;) {
    found = false;
    for (const Ref<Object>& top : objects) {
      for (const auto& component : top->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // The list is a snapshot: an earlier hook may have finished this component or moved it out
        // of the tree.
        if (component->IsFinished_ || !component->Owner().IsChildOf(*top)) continue;
        found = true;
        component->Finish();
      }
    }
  }
  // Freeing waits until a whole pass finds nothing to finish, so hooks can still reach the other
  // objects in these trees.
  for (const Ref<Object>& top : objects) {
    if (!top) continue;
    // The lists hold bare pointers, so the object leaves its list before it is freed. The loops
    // that empty a scene's roots also end through this.
    std::erase(top->Siblings(), top.Get());
    delete top.Get();
  }
}

void World::DestroyNow(Component& component) {
  component.Finish();
  auto& components = component.Owner().Components_;
  // Looked up only after Finish, whose hooks may change the list.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> removed = std::move(*place);
  components.erase(place);
}

// A culprit that is null or no component, such as a system, is reported as "engine".
void ReportFault(const Entity* culprit, const std::exception& error) {
  std::string where = "engine";
  if (const auto* const component = dynamic_cast<const Component*>(culprit)) {
    where = Format("{0} ({1})", component->Owner().Path(), component->GetTypeInfo()->Name());
  }
  Log::Write(LogType::Fault, Format("{0}: {1}", where, error.what()));
}

}  // namespace engine

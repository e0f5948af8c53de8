#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/fsm_field.h"
#include "engine/scene/component.h"

namespace engine {

class LevelFsm;

/// One thing that a state does. The object lives as long as its machine and keeps its members between
/// entries. A step that throws is reported, and the action counts as finished.
class FsmAction : public Entity {
 public:
  LevelFsm& Fsm() const { return *Fsm_; }
  /// The machine's object.
  Object& Owner() const;
  const std::string& OwnerName() const { return Owner().Name(); }
  /// The state that this action is listed in.
  const std::string& StateName() const { return *StateName_; }
  /// Its type's name.
  std::string_view Name() const { return GetTypeInfo()->Name(); }
  bool IsFinished() const { return IsFinished_; }

 protected:
  /// Once, before the machine enters its first state.
  virtual void OnInitialize() {}
  virtual void OnEnter() {}
  // These two run until the action has finished.
  virtual void OnUpdate() {}
  virtual void OnPhysicsStep() {}
  /// Follows every OnEnter, when the state is left or the machine is disabled or destroyed.
  virtual void OnExit() {}

  /// Only marks the action: the state stays until all of its actions have finished or an event leads out.
  void Finish() { IsFinished_ = true; }
  /// From inside a step, the event is handled once that step has returned. An unset event does nothing.
  void Send(const FsmEvent& event) const;
  /// The sequence belongs to the machine, and outlives the state.
  SequenceHandle Run(Sequence sequence) const;

 private:
  friend class LevelFsm;

  LevelFsm* Fsm_ = nullptr;
  const std::string* StateName_ = nullptr;
  bool IsFinished_ = false;
};

/// An action that is done as soon as it has been entered, however Act returns.
class InstantAction : public FsmAction {
 protected:
  virtual void Act() = 0;

 private:
  void OnEnter() final {
    Act();
    Finish();
  }
};

/// An action that acts once or, with EveryFrame_ set, in every frame until its state is left.
class RepeatableAction : public FsmAction {
 protected:
  /// Runs on entry, before the first Act. False finishes the action without acting.
  virtual bool Prepare() { return true; }
  virtual void Act() = 0;

  bool EveryFrame_ = false;

 private:
  void OnEnter() final;
  void OnUpdate() override { Act(); }
};

}  // namespace engine

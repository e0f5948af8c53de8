#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/fsm_state.h"
#include "engine/scene/component.h"

namespace engine {

struct StateMachine;

/// A state machine. It starts in its first update after each activation, or as soon as an event reaches it.
/// docs/authoring/state-machines.md has the rules.
class LevelFsm : public Component {
 public:
  static void Describe(Fields<LevelFsm>& fields);

  /// Handled inside the call; while an action of this machine runs, once that step has returned.
  /// An inactive machine, or a state that has no transition for it, ignores it.
  void SendEvent(std::string_view event);
  /// Goes to that state, also when it is the active one, at the same moment as an event would.
  void SetState(std::string_view name);

  const std::string& FsmName() const { return FsmName_; }
  /// Empty while the machine is not running.
  std::string_view ActiveStateName() const { return Active_ ? Active_->Name : std::string_view(); }
  const std::string& StartStateName() const { return Start_.Name; }
  /// The machine's own variables. They can be written while it is inactive, and keep their values when it
  /// restarts.
  FsmVariables& Variables() { return Declared_.Local; }

  // For tools.
  FsmVariables& DeclaredGlobals() { return Declared_.Global; }
  FsmStates& States() { return States_; }
  /// Whether any state reacts to the event.
  bool HasTransition(std::string_view event);

 private:
  /// An event or a forced switch that has not been handled yet.
  struct Request {
    std::string Name;
    bool IsState = false;
  };

  // Loading: level_fsm_loading.cpp
  void Link(const Node& node, Reader& reader);
  void ReadSharedMachine(const Node& node, Reader& reader);
  void CheckTransitions();
  void CheckActions(FsmState& state);
  void Initialize();

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  void Post(Request request);
  void StartIfDue();
  void StepActions(void (FsmAction::*step)());
  void Step(FsmAction& action, void (FsmAction::*step)());
  /// Follows requests and the finished event until the machine has come to rest.
  void FollowTransitions();
  FsmState* TakeNextState();
  FsmState* TargetOf(const Request& request);
  /// Whether the machine has been disabled, or a request from that one on leads out of the state.
  bool IsLeaving(size_t first_request);
  void Enter(FsmState& state);
  void Exit();

  std::string FsmName_ = "FSM";
  std::shared_ptr<StateMachine> Machine_;
  FsmDeclarations Declared_;
  FsmStates States_;
  FsmStateName Start_;
  FsmTransitions GlobalTransitions_;

  FsmState* Active_ = nullptr;
  size_t EnteredActions_ = 0;
  std::vector<Request> Requests_;
  bool IsInitialized_ = false;
  bool IsBusy_ = false;       // an action's step is on the stack
  bool IsStopping_ = false;   // disabled, but the state has not been left yet
  bool HasFinished_ = false;  // the finished event has fired for this entry
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/fsm_action.h"

namespace engine {

/// Fires once every action of the state has finished.
inline constexpr std::string_view FinishedEventName = "FINISHED";

/// A state as content names it.
struct FsmStateName {
  std::string Name;
  std::string Where;

  void Read(const Node& node, Reader& reader);
  static std::string Spelling() { return "state"; }
};

/// The state that each event leads to.
using FsmTransitions = std::map<std::string, FsmStateName, std::less<>>;

struct FsmState {
  static void Describe(Fields<FsmState>& fields);

  /// Null when the state has no transition of its own for the event.
  const FsmStateName* TargetOf(std::string_view event) const;

  /// Calls `visit` with each T in the fields of the actions, at any depth.
  template <class T, class Visitor>
  void ForEachInActions(Visitor visit) {
    ValueTypeOf<decltype(Actions)>().Walk(&Actions, [&visit](const ValueType& type, void* value) {
      if (&type == &ValueTypeOf<T>()) visit(*static_cast<T*>(value));
    });
  }

  std::string Name;
  std::vector<std::unique_ptr<FsmAction>> Actions;
  FsmTransitions Transitions;
  FsmStateName Next;
};

/// A machine's states, in the order in which content lists them. A copy has actions of its own.
class FsmStates {
 public:
  FsmStates() = default;
  FsmStates(const FsmStates& other) { *this = other; }
  FsmStates& operator=(const FsmStates& other);

  FsmState* Find(std::string_view name);
  bool IsEmpty() const { return All_.empty(); }
  auto begin() { return All_.begin(); }
  auto end() { return All_.end(); }

  /// A state that is listed already has the given keys changed.
  void Read(const Node& node, Reader& reader);
  void Visit(const ValueType::Visitor& visitor);
  static std::string Spelling() { return "map of FsmState"; }

 private:
  std::vector<FsmState> All_;
};

}  // namespace engine

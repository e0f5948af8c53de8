// How a LevelFsm is read, checked and made ready to run.

#include <algorithm>

#include "engine/fsm/level_fsm.h"
#include "engine/fsm/state_machine.h"

namespace engine {

// Link is registered as the read hook, and does the work that needs several fields together.
void LevelFsm::Describe(Fields<LevelFsm>& fields) {
  fields.Add("name", &LevelFsm::FsmName_);
  fields.Add("machine", &LevelFsm::Machine_).Note("in place of states, start and on");
  fields.Add("variables", &LevelFsm::Declared_);
  fields.Add("states", &LevelFsm::States_);
  fields.Add("start", &LevelFsm::Start_).Note("the first state if left out");
  fields.Add("on", &LevelFsm::GlobalTransitions_).Note("by event, from any state");
  fields.Handler("SendEvent", &LevelFsm::SendEvent);
  fields.OnRead<&LevelFsm::Link>();
}

bool LevelFsm::HasTransition(std::string_view event) {
  return GlobalTransitions_.contains(event) ||
         std::ranges::any_of(States_, [event](const FsmState& state) { return state.TargetOf(event); });
}

// The order matters. A shared machine has to fill States_ before the start can default to its
// first state, and the checks need both.
void LevelFsm::Link(const Node& node, Reader& reader) {
  if (Machine_) ReadSharedMachine(node, reader);
  if (Start_.Name.empty() && !States_.IsEmpty()) Start_.Name = States_.begin()->Name;
  CheckTransitions();
  for (FsmState& state : States_) CheckActions(state);
}

void LevelFsm::ReadSharedMachine(const Node& node, Reader& reader) {
  // A machine is taken whole or not at all. On a conflict the component keeps what it was given
  // itself, and nothing is read from the file.
  if (!States_.IsEmpty() || !Start_.Name.empty() || !GlobalTransitions_.empty()) {
    return node.Error("a machine from a file takes no states, start or transitions of its own");
  }
  // The component's own values are set aside so that the file's declarations come first and can
  // then be overridden. If the file has `int Count` at 3 and the component has `int Count` at 5,
  // the result is 5; a `float Count` in the component is an error and leaves 3.
  FsmDeclarations own = std::exchange(Declared_, {});
  reader.Read(Declared_, Machine_->Variables.Written);
  for (const FsmVariable& variable : own.Local) {
    const FsmVariable* const shared = Declared_.Local.Find(variable.Name);
    if (shared && shared->Type() == variable.Type()) {
      Declared_.Local.Set(variable.Name, variable.Value);
    } else {
      node.Error(
          Format("{0} has no variable '{1} {2}'", Machine_->Name(), Spell(variable.Type()), variable.Name));
    }
  }
  // Unlike locals, globals may be added here without being declared in the file.
  for (const FsmVariable& variable : own.Global) Declared_.Global.Set(variable.Name, variable.Value);

  // Reading from the kept text gives each component newly made actions, so machines from one file
  // share no action state.
  reader.Read(States_, Machine_->States.Written);
  reader.Read(GlobalTransitions_, Machine_->Transitions.Written);
  // A null start is skipped, which leaves the name empty for Link to fill in.
  if (!Machine_->Start.Written.IsNull()) reader.Read(Start_, Machine_->Start.Written);
}

void LevelFsm::CheckTransitions() {
  const auto check = [this](const FsmStateName& target) {
    // An empty name means that no target was given, which is allowed.
    if (target.Name.empty() || States_.Find(target.Name)) return;
    ContentError(target.Where, Format("there is no state '{0}'", target.Name));
  };
  check(Start_);
  for (const auto& [event, target] : GlobalTransitions_) check(target);
  for (const FsmState& state : States_) {
    check(state.Next);
    for (const auto& [event, target] : state.Transitions) check(target);
  }
}

// Resolves the names in a state's actions. It runs after loading but before any link has a Target,
// so it looks variables up by name in the declarations.
void LevelFsm::CheckActions(FsmState& state) {
  state.ForEachInActions<FsmEvent>([&](const FsmEvent& event) {
    // Transitions are tried before state names, so an event that shares its name with a state
    // keeps the transition written for it.
    if (!event || state.TargetOf(event.Name) || GlobalTransitions_.contains(event.Name)) return;
    if (States_.Find(event.Name)) {
      // Turns a state name into an ordinary transition: if an action in Closed sends "Open" and
      // Open is a state, Closed gains an entry from "Open" to Open. From then on the running
      // machine needs no special case for it.
      state.Transitions[event.Name] = {event.Name, event.Where};
    } else if (!HasTransition(event.Name)) {
      ContentError(event.Where,
                   Format("'{0}' is neither a state nor an event with a transition", event.Name));
    }
  });
  state.ForEachInActions<FsmLink>([this](const FsmLink& link) {
    if (link.Name.empty()) return;
    const FsmVariable* variable = Declared_.Local.Find(link.Name);
    // Locals hide globals of the same name; Initialize must use the same order, or the type
    // checked here would not be that of the variable used.
    if (!variable) variable = Declared_.Global.Find(link.Name);
    if (!variable) return ContentError(link.Where, Format("there is no variable '{0}'", link.Name));
    // A link without a wanted type is compared with the variable's own type, and so accepts any.
    if (link.Wanted.value_or(variable->Type()) == variable->Type()) return;
    ContentError(link.Where, Format("variable '{0}' is of type {1}, not {2}", link.Name,
                                    Spell(variable->Type()), Spell(*link.Wanted)));
  });
}

// Runs once per machine, just before its first state is entered. Globals are added before links
// are resolved, as a link to a missing global would get no Target.
void LevelFsm::Initialize() {
  FsmVariables& globals = GlobalFsmVariables();
  for (const FsmVariable& declared : Declared_.Global) {
    const FsmVariable* const present = globals.Find(declared.Name);
    // The first machine to start decides the value: if one declares `global int Score` as 0 and a
    // later one as 10, it begins at 0 and the later start leaves it as it is.
    if (!present) {
      globals.Set(declared.Name, declared.Value);
    } else if (present->Type() != declared.Type()) {
      // The link still gets this variable as its Target, but a field of the declared type cannot
      // read it and gives its default value.
      ContentError(Owner().Path(), Format("global variable '{0}' is of type {1}, not {2}", declared.Name,
                                          Spell(present->Type()), Spell(declared.Type())));
    }
  }
  for (FsmState& state : States_) {
    // All links of a state are set before its first OnInitialize, so actions can use their fields
    // there.
    state.ForEachInActions<FsmLink>([&](FsmLink& link) {
      FsmVariable* const local = Declared_.Local.Find(link.Name);
      link.Target = local ? local : globals.Find(link.Name);
    });
    for (const auto& action : state.Actions) {
      action->Fsm_ = this;
      // A pointer into States_, which stays good only as long as the vector does not grow.
      action->StateName_ = &state.Name;
      Step(*action, &FsmAction::OnInitialize);
    }
  }
}

}  // namespace engine

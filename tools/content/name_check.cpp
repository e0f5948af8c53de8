/*
 * Finds names in the content that nothing answers to. First the Add functions collect the
 * machines, animator controllers and timeline tracks out of built objects and loaded assets. Then
 * Check walks a document, uses a table to tell which keys hold names and of what kind, and reports
 * each name that no collected owner has. A name looked up before its owner was added would be
 * reported as lacking.
 */
#include "name_check.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"

namespace tools {
namespace {

using namespace engine;

/// A key whose text is a name, at any depth below a type whose name starts with `Type`.
struct NamingKey {
  std::string_view Type;
  std::string_view Key;
  NameKind Kind;
};

// Types match by prefix and keys exactly, so the row for "Play" is also tried below
// "PlayableDirector", but finds something only where "_IDVariableName" occurs. A type may have
// several rows, as "AnimatorSetTrigger" has for its variable and its parameter. A new kind of
// action that names something needs a row here, or its names go unchecked.
constexpr NamingKey NamingKeys[] = {
    {"FSMSendEvent", "_EventName", NameKind::Event},
    {"SendEvent", "event", NameKind::Event},
    {"SendEvent", "SendEvent", NameKind::Event},

    {"AnimatorSetTrigger", "_TriggerVariableName", NameKind::Variable},
    {"ChangeMonitorRoomDisplay", "_PictureVariableName", NameKind::Variable},
    {"ChangeProjectorTexture", "_VariableName", NameKind::Variable},
    {"GimmickRoot", "VariableName", NameKind::Variable},
    {"PartnerLookAtRequest", "_TargetVariableName", NameKind::Variable},
    {"PhantomManager", "_AnimatorVariableName", NameKind::Variable},
    {"Play", "_IDVariableName", NameKind::Variable},

    {"AdvancedSetAnimatorBool", "ParamName", NameKind::AnimatorParameter},
    {"AdvancedSetAnimatorTrigger", "Trigger", NameKind::AnimatorParameter},
    {"AnimatorSetTrigger", "_TriggerName", NameKind::AnimatorParameter},
    {"PartnerDialogAction", "AnimTriggerLeft", NameKind::AnimatorParameter},
    {"PartnerDialogAction", "AnimTriggerRight", NameKind::AnimatorParameter},
    {"RequestPartner", "ArrivedAnimTrigger", NameKind::AnimatorParameter},
    {"RequestPartner", "MovingFacialAnimTrigger", NameKind::AnimatorParameter},
    {"SetAnimatorParameter", "_ParameterName", NameKind::AnimatorParameter},

    {"AdvancedGetAnimatorCurrentStateInfoIsName", "CheckName", NameKind::AnimatorState},
    {"PhantomBattleCheckStateTiming", "StateName", NameKind::AnimatorState},

    {"SetMuteTimelineTrack", "TrackNames", NameKind::Track},
};

/// The game itself hands this one to the loop movies' timeline.
constexpr std::string_view LoopMusicVariable = "LoopBGMID";

// Gives the first half of the message, which CheckValue completes with the name: no timeline has
// the track "Drums". A new kind needs a case here and in Exists.
std::string_view Lack(NameKind kind) {
  switch (kind) {
    case NameKind::Event: return "no state machine has a transition for the event";
    case NameKind::Variable: return "no state machine has the variable";
    case NameKind::AnimatorParameter: return "no animator controller has the parameter";
    case NameKind::AnimatorState: return "no animator controller has the state";
    case NameKind::Track: return "no timeline has the track";
  }
  return {};
}

// A state counts on whichever layer of the controller it stands.
bool HasState(const AnimatorController& controller, std::string_view name) {
  return std::ranges::any_of(controller.Graph().Layers, [name](const AnimatorLayer& layer) {
    return std::ranges::any_of(layer.States, [name](const auto& state) { return state.Info.IsName(name); });
  });
}

}  // namespace

// Machines and tracks are kept as raw pointers into the tree. Moving the root into Roots_ moves
// only its ownership, not the objects, so the pointers stay good as long as this check holds it.
void NameCheck::Add(std::unique_ptr<Object> root) {
  // Inactive objects are searched too, since the game may activate them later.
  constexpr Search All = Search::IncludeInactive;
  for (const auto& machine : root->GetComponentsInChildren<LevelFsm>(All)) Machines_.push_back(machine.Get());
  // This calls the overload for assets, which passes over an animator without a controller. A
  // controller shared by several animators is stored more than once, which does not alter whether
  // a name exists.
  for (const auto& animator : root->GetComponentsInChildren<Animator>(All)) Add(animator->Controller());
  for (const auto& director : root->GetComponentsInChildren<PlayableDirector>(All)) {
    for (const auto& track : director->OutputTracks()) Tracks_.push_back(track.get());
  }
  Roots_.push_back(std::move(root));
}

void NameCheck::Add(const std::shared_ptr<Asset>& asset) {
  if (auto controller = std::dynamic_pointer_cast<AnimatorController>(asset))
    Controllers_.push_back(controller);
}

void NameCheck::Check(const Node& document) const {
  // Every row is tried, without stopping at the first match, because one type can hold names of
  // several kinds.
  for (const NamingKey& naming : NamingKeys) {
    if (document.Key.starts_with(naming.Type)) CheckBelow(document, naming.Key, naming.Kind);
  }
  // An event can also be sent by a handler, where the type stands in the text of "handler" instead
  // of in a key, and the event's name under "argument" beside it.
  const Node* const handler = document.Find("handler");
  if (handler && handler->Text.ends_with("SendEvent")) CheckBelow(document, "argument", NameKind::Event);
  for (const Node& item : document.Items) Check(item);
}

void NameCheck::CheckBelow(const Node& node, std::string_view key, NameKind kind) const {
  // A map under the key is not itself a name, so the search goes on inside it. "SendEvent: Open"
  // is checked as a name by one row, while "SendEvent: {event: Open}" is left to the row whose key
  // is "event".
  if (node.Key == key && !node.IsMap()) return CheckValue(node, kind);
  for (const Node& item : node.Items) CheckBelow(item, key, kind);
}

void NameCheck::CheckValue(const Node& value, NameKind kind) const {
  // A list is checked item by item: "TrackNames: [A, B]" looks up A and B, and the list itself
  // then returns below as it is no scalar.
  for (const Node& item : value.Items) CheckValue(item, kind);
  // An empty text names nothing, and a value written as an FsmLink is not taken as a literal name,
  // so neither is reported.
  if (!value.IsScalar() || value.Text.empty() || FsmLink::IsWritten(value) || Exists(kind, value.Text))
    return;
  value.Error(Format("{0} \"{1}\"", Lack(kind), value.Text));
}

bool NameCheck::Exists(NameKind kind, std::string_view name) const {
  using std::ranges::any_of;
  switch (kind) {
    case NameKind::Event:
      return any_of(Machines_, [name](LevelFsm* machine) { return machine->HasTransition(name); });
    case NameKind::Variable:
      // A variable may be one of the machine's own or a global that it declares.
      return name == LoopMusicVariable || any_of(Machines_, [name](LevelFsm* machine) {
               return machine->Variables().Find(name) || machine->DeclaredGlobals().Find(name);
             });
    case NameKind::AnimatorParameter:
      return any_of(Controllers_, [name](const auto& controller) {
        return std::ranges::count(controller->Graph().Parameters, name, &ParameterDefinition::Name) > 0;
      });
    case NameKind::AnimatorState:
      return any_of(Controllers_, [name](const auto& controller) { return HasState(*controller, name); });
    case NameKind::Track: return std::ranges::count(Tracks_, name, &TimelineTrack::Name) > 0;
  }
  return false;
}

}  // namespace tools

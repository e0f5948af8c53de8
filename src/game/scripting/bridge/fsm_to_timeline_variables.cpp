/*
 * A component holds named variables for timeline clips, and actions fill it through HandOver.
 * Adding takes a snapshot and files the holder under the snapshot's name; reading returns that
 * snapshot, so later changes to the source variable do not show until it is handed over again. The
 * table is a vector searched from the front, in which each name occurs once.
 */
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

#include <algorithm>

namespace game {
namespace {

// Reads the name from the snapshot, so a holder must have taken one before it is searched for or
// compared.
std::string_view NameOf(const std::shared_ptr<engine::FsmVariableHolder>& holder) {
  return holder->Snapshot().Name;
}

}  // namespace

void FsmToTimelineVariables::Describe(engine::Fields<FsmToTimelineVariables>& fields) {
  fields.Add("_IsDebug", &FsmToTimelineVariables::IsDebug_).Note("lists the table on a miss");
}

Ref<FsmToTimelineVariables> FsmToTimelineVariables::For(const Object& director_object,
                                                        std::string_view variable_name) {
  return variable_name.empty() ? nullptr : director_object.GetComponent<FsmToTimelineVariables>();
}

void FsmToTimelineVariables::HandOver(const engine::FsmAction& action, Object& director_object,
                                      const FsmVariableHolders& holders) {
  auto* variables = director_object.GetComponent<FsmToTimelineVariables>();
  if (!variables) {
    Log::Warning("Fsm={0} State={1}：Timeline用の変数配列コンポーネントが存在しません", action.OwnerName(),
                 action.StateName());
    // The component is created on the spot, so the variables below are kept in spite of the
    // warning.
    variables = &director_object.AddComponent<FsmToTimelineVariables>();
  }
  variables->SetSourceFsmInfo(action.OwnerName(), action.StateName());
  // The table is not cleared first: entries under other names stay from earlier calls. The holders
  // are shared with the action's own list, not cloned.
  for (const auto& holder : holders) variables->AddVariable(holder);
}

void FsmToTimelineVariables::AddVariable(std::shared_ptr<engine::FsmVariableHolder> holder) {
  if (!holder) return;
  // Must come before the search, which takes the name from this snapshot.
  holder->TakeSnapshot();
  // A known name is replaced in its place and a new one goes to the end: adding b to [a, b] keeps
  // the order, adding c gives [a, b, c].
  const auto earlier = std::ranges::find(VariableDictionary_, NameOf(holder), NameOf);
  (earlier == VariableDictionary_.end() ? VariableDictionary_.emplace_back() : *earlier) = std::move(holder);
}

// Wraps the value in a holder of its own, so it follows the same path and the same rule on
// duplicates.
void FsmToTimelineVariables::AddVariable(engine::FsmVariable snapshot) {
  AddVariable(std::make_shared<engine::FsmVariableHolder>(std::move(snapshot)));
}

void FsmToTimelineVariables::RemoveVariable(std::string_view name) {
  const auto found = std::ranges::find(VariableDictionary_, name, NameOf);
  // An unknown name is ignored.
  if (found != VariableDictionary_.end()) VariableDictionary_.erase(found);
}

const engine::FsmVariable* FsmToTimelineVariables::GetVariable(std::string_view name) const {
  const auto found = std::ranges::find(VariableDictionary_, name, NameOf);
  // The pointer leads into the holder's snapshot, so replacing or removing this entry can leave it
  // dangling.
  if (found != VariableDictionary_.end()) return &(*found)->Snapshot();

  Log::Info("{0}：変数名[{1}]は存在しません (FSM {2} State {3})", Name(), name, SourceFsmGOName_,
            SourceFsmStateName_);
  if (IsDebug_) {
    Log::Info("Dictionary Size = {0}", VariableDictionary_.size());
    for (const auto& holder : VariableDictionary_)
      Log::Info("  {0} = {1}", NameOf(holder), holder->Snapshot().Text());
  }
  return nullptr;
}

std::optional<std::string> FsmToTimelineVariables::GetText(std::string_view name) const {
  const engine::FsmVariable* const variable = GetVariable(name);
  if (!variable) return std::nullopt;
  const std::string* const text = variable->As<std::string>();
  // Three outcomes stay distinct for the caller: no variable gives nullopt, a string gives its
  // text, and another type gives an empty string.
  return text ? *text : std::string();
}

void FsmToTimelineVariables::SetSourceFsmInfo(std::string object_name, std::string state_name) {
  SourceFsmGOName_ = std::move(object_name);
  SourceFsmStateName_ = std::move(state_name);
}

}  // namespace game

/*
 * This code saves the global variables that hold objects and later puts back those that differ.
 * Save, restore and release share one global list; restoring empties it, so a second restore does
 * nothing until the next save.
 */
#include "game/scripting/bridge/fsm_bugfix_patch.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/fsm/fsm_variables.h"
#include "game/frame/prelude.h"

namespace game {
namespace {

// Identified by name rather than by a pointer to the variable, which is looked up again on
// restoring.
struct SavedObject {
  std::string Name;
  Ref<Object> Value;
};

struct FsmGlobalGOStack : std::vector<SavedObject> {};

std::string_view NameOf(const Ref<Object>& object) {
  return object ? object->Name() : std::string_view("(null)");
}

}  // namespace

void FsmBugfixPatch::FsmGlobalVarsTempSave() {
  auto& stack = engine::Global<FsmGlobalGOStack>();
  stack.clear();
  for (const engine::FsmVariable& variable : engine::GlobalFsmVariables()) {
    // Variables of other types are skipped, but one that holds no object is saved too.
    if (const auto* const object = variable.As<Ref<Object>>()) stack.push_back({variable.Name, *object});
  }
}

void FsmBugfixPatch::FsmGlobalVarsRestore() {
  for (auto& stack = engine::Global<FsmGlobalGOStack>(); !stack.empty(); stack.pop_back()) {
    const SavedObject& saved = stack.back();
    auto* const current = engine::GlobalFsmVariables().Find<Ref<Object>>(saved.Name);
    // A variable that no longer exists is passed over. The loop's own step still removes the
    // entry.
    if (!current || *current == saved.Value) continue;
    Log::Warning("[FSM BUG FIX] グローバル変数 {0} を回復した： {1} → {2}", saved.Name, NameOf(*current),
                 NameOf(saved.Value));
    *current = saved.Value;
  }
}

void FsmBugfixPatch::FsmGlobalVarsRelease() { engine::Global<FsmGlobalGOStack>().clear(); }

}  // namespace game

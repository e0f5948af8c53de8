#pragma once

namespace game {

/// Keeps the state machines' global scene-object variables as they are across the load of an area scene.
class FsmBugfixPatch {
 public:
  /// Replaces whatever was saved before.
  static void FsmGlobalVarsTempSave();
  /// Writes back, with a warning, each saved value that has changed since.
  static void FsmGlobalVarsRestore();
  static void FsmGlobalVarsRelease();
};

}  // namespace game

#pragma once

#include "game/body/look/ik_solver_advanced_look_at.h"
#include "game/frame/frame_order.h"

namespace game {

/// Turns a character's spine, head and eyes towards their look points.
class AdvancedLookAtIK : public engine::IKComponent {
 public:
  static void Describe(engine::Fields<AdvancedLookAtIK>& fields) {
    fields.Add("solver", &AdvancedLookAtIK::Solver).Required();
    fields.Add("DrawSceneViewHelpers", &AdvancedLookAtIK::DrawSceneViewHelpers).Note("no effect in play");
    fields.Add("DebugLog", &AdvancedLookAtIK::DebugLog);
  }

  IKSolverAdvancedLookAt Solver;
  bool DrawSceneViewHelpers = false;
  bool DebugLog = false;  ///< Logs each look path as it is planned.

 private:
  engine::IKSolver& GetIKSolver() override { return Solver; }
  int LateUpdatePriority() const override { return LateOrder::LookSolver; }
};

}  // namespace game

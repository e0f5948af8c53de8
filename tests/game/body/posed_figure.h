#pragma once

#include "engine/animation/animator.h"
#include "game/body/ik/ik_manager.h"
#include "game/frame/characters/reference_resolver.h"
#include "support/matchers.h"
#include "support/stick_figure.h"

namespace test {

/// The stick figure with an animator and an IK manager at its default tuning, and the targets "Ahead" and
/// "Right". Only its right hand can aim.
struct PosedFigure {
  /// `controller` holds an AnimatorController's fields, and `scene` further objects.
  explicit PosedFigure(std::string_view controller = "  {}", std::string_view scene = "") {
    Game.Provide("Controller", "AnimatorController:\n" + std::string(controller));
    Game.Load(StickFigure(R"(
- Animator: {controller: Controller}
- AnimationEventListener
- Grounder
- AimIK: {solver: {transform: "**/RightHand", axis: [1, 0, 0], bones: [{bone: "**/RightUpperArm"}]}}
- AdvancedLookAtIK: {solver: {spine: ["**/Spine", "**/Chest"], head: "**/Head", eyes: ["**/Eye"]}}
- IKManager: {_AimSolverRight: ., FootLockWeightLocator: FootLock, LookAtWeightLocator: LookWeight}
)") + R"(
- {name: Ahead, position: [0, 1.6, 5]}
- {name: Right, position: [5, 1.6, 0]}
)" + std::string(scene));
    Animator = Game.Find<engine::Animator>("Figure");
    IK = Game.Find<game::IKManager>("Figure");
  }

  game::IKSolverAdvancedLookAt& LookSolver() const { return IK->LookAtIK()->Solver; }

  TestGame Game;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<game::IKManager> IK;
};

/// Makes its object the partner, as far as the reference resolver is concerned.
class StandInPartner : public engine::Component, public game::Character {
  void OnCreate() override {
    game::ReferenceResolver::Register(game::ReferenceResolver::Type::Partner, this);
  }

  engine::Ref<engine::Animator> GetCharacterAnimator() override {
    return Owner().GetComponentInChildren<engine::Animator>();
  }
  engine::Ref<engine::Object> GetLookTransform() override { return Owner(); }
  engine::Ref<game::MeshRoot> GetMeshRoot() override { return nullptr; }
  engine::Ref<game::SkeletonRoot> GetSkeletonRoot() override { return nullptr; }
};

}  // namespace test

/*
 * Puts the partner character in a small YAML scene with a seated player and four named places, and
 * supplies the steps that tests of her commands share. A test builds a command with one of the
 * factories, hands it to her AI through Push, then steps the world with Ends, Reaches or
 * ComesToRest until the effect shows. Level loads a state machine on top of the scene and gives it
 * references to the places. The static accessors go through the Partner singleton, so they also
 * work outside this fixture as long as a partner exists.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/fsm/level_fsm.h"
#include "engine/ik/aim_ik.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/commands/partner_command_dialog.h"
#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "support/pointing.h"

namespace test {

/// Lirra at the origin of a bare floor, facing the player, who sits 3 m along +z. "Left" and "Right" lie to
/// her sides, "Near" within a short step, and "Island" beyond her reach.
struct ErrandRoom : TestGame {
  using Generic = game::PartnerCommandGeneric;
  using Dialog = game::PartnerCommandDialog;

  explicit ErrandRoom(uint32_t seed = 1) : TestGame(seed) {
    // The two boxes have their tops at y = 0. The first ends at z = -5 and the second begins at z
    // = -7, and this 2 m gap is what cuts Island off.
    Load(R"(
- name: Floor
  components:
    - BoxCollider: {center: [0, -0.1, 0], size: [10, 0.2, 10]}
    - BoxCollider: {center: [0, -0.1, -8], size: [2, 0.2, 2]}
    - NavMeshSurface
- template: Partner/Partner
- {name: Left, position: [-2.5, 0, 0.5], rotation: [0, 120, 0]}
- {name: Right, position: [2.5, 0, 0.5]}
- {name: Near, position: [0.2, 0, 0.2], rotation: [0, 30, 0]}
- {name: Island, position: [0, 0, -8]})");
    SeatPlayer(*this)->SetTransform({0, 0, 3}, engine::Euler(0, 180, 0), true);
    Step(2);
  }

  static game::Partner& Lirra() { return *game::Partner::Instance(); }
  static game::PartnerAI& AI() { return *Lirra().AI(); }
  static engine::Object& Body() { return Lirra().Owner(); }
  static bool Plays(std::string_view state) {
    return Lirra().GetAnimator()->GetCurrentStateInfo(0).IsName(state);
  }
  /// The greater of her two hands' aim weights.
  static float Pointing() {
    // Relies on the animator's object carrying at least two AimIK components; the indices are not
    // checked.
    const auto hands = Lirra().GetAnimator()->Owner().GetComponents<engine::AimIK>();
    return std::max(hands[0]->Solver.IKPositionWeight, hands[1]->Solver.IKPositionWeight);
  }

  /// Cancellable, and looking at its goal.
  std::shared_ptr<Generic> WalkTo(std::string_view path) const {
    auto command = std::make_shared<Generic>();
    command->Name = path;
    command->CanCancel = true;
    command->MoveTarget = command->LookTarget = Find(path);
    command->MoveTargetCondition = game::MoveTargetCondition::Normal;
    command->GoalRadius = 0.1f;
    command->LookType = Generic::ActionLookType::Object;
    command->LookAtRequestType = game::LookAtRequestType::Command;
    return command;
  }
  static std::shared_ptr<Generic> WaitFor(float seconds) {
    auto command = std::make_shared<Generic>();
    command->ActionType = Generic::ArrivedActionType::Wait;
    command->WaitTime = seconds;
    return command;
  }
  std::shared_ptr<Dialog> AskAbout(std::string_view path) const {
    auto command = std::make_shared<Dialog>();
    command->AnimationTrigger = "Common_DialogStartL";
    command->AnimStateTagHash = engine::StringToHash("Dialog_Loop");
    command->AimTarget = Find(path);
    return command;
  }
  template <class Command>
  static std::shared_ptr<Command> Push(std::shared_ptr<Command> command) {
    // A chain of one command. The same pointer comes back with its concrete type, so the caller
    // can poll the command or change its fields.
    AI().PushChain("", {command});
    return command;
  }
  [[nodiscard]] bool Ends(const game::PartnerAI::Command& command, Duration limit = 20s) {
    return RunUntil([&] { return command->IsEnded(); }, limit);
  }
  /// Nothing runs, nothing holds her gaze or her hands, and she stands still.
  [[nodiscard]] bool ComesToRest(Duration limit = 5s) {
    // All four conditions must hold at the same check. The aim weight is compared with exactly 0,
    // so a hand that is still being lowered keeps this waiting.
    return RunUntil(
        [] {
          return Lirra().IsIdle() && Lirra().IsIdleMotion(false) && !Lirra().LocoAgent()->IsNavigating() &&
                 Pointing() == 0;
        },
        limit);
  }

  /// Starts a machine that has the places as variables. Both arguments are YAML flow maps without their
  /// braces.
  engine::Ref<engine::LevelFsm> Level(std::string_view states, std::string_view variables = "") {
    // A number in the name keeps the machines of one test apart, so that the Find below returns
    // the new one.
    const std::string name = engine::Format("Level{0}", Levels_++);
    // Doubled braces are literal ones for Format. With no extra variables the inner list ends in a
    // comma, which a YAML flow map allows.
    Load(engine::Format(
        "- {{name: {0}, components: [LevelFsm: {{variables: {{{1}}}, states: {{{2}}}}}]}}", name,
        engine::Format("object Left: , object Right: , object Island: , {0}", variables), states));
    const auto machine = Find<engine::LevelFsm>(name);
    // The text declares these three variables without a value; they are filled before the world is
    // stepped again. Near is not among them.
    for (const char* place : {"Left", "Right", "Island"}) machine->Variables().Set(place, Find(place));
    Step();
    return machine;
  }
  [[nodiscard]] bool Reaches(engine::Ref<engine::LevelFsm> machine, std::string_view state,
                             Duration limit = 20s) {
    // Only the state at each check counts, so one that is entered and left between two checks goes
    // unseen.
    return RunUntil([&] { return machine->ActiveStateName() == state; }, limit);
  }

 private:
  int Levels_ = 0;
};

}  // namespace test

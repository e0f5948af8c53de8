/*
 * Resolves its id through the shared groups and starts the resulting sound, at the locator or
 * flat. Since the group's round is shared, repeated runs and other users of the same id take turns
 * through its members.
 */
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/sound/global_group_id.h"
#include "game/frame/sound/play_se.h"

namespace game {

/// Plays a one-shot sound, which runs to its end whatever the machine does next.
class PlaySEAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PlaySEAction>& fields) {
    fields.Add("ID", &PlaySEAction::ID_).Note("a sound id or a group id");
    fields.Add("Locator", &PlaySEAction::Locator_).Note("without one the sound is flat");
    fields.Add("Volume", &PlaySEAction::Volume_).Note("1 when left out");
    fields.Shorthand("ID");
  }

 private:
  void Act() override {
    if (ID_.Value().empty()) return;
    // The PlaySE is a temporary and its handle goes with it, so this action cannot stop the sound
    // later.
    PlaySE().Play(GlobalGroupId::Resolve(ID_.Value()), Locator_.Value().Get(), Volume_.ValueOr(1));
  }

  engine::FsmString ID_;
  engine::FsmObject Locator_;
  engine::FsmFloat Volume_;
};

}  // namespace game

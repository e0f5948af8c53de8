// What the player's clips and actions share. Without a player these do nothing.
#pragma once

#include "game/player/player.h"

namespace game {

inline Ref<PlayerHandGesture> FindPlayerHandGesture() {
  return Player::IsExists() ? Player::Instance()->HandGesture() : nullptr;
}

inline void SetPlayerFunction(Player::FunctionMask function, bool enabled, bool play_switch_se) {
  if (Player::IsExists()) Player::Instance()->SetFunction(function, enabled, play_switch_se);
}

/// With the switch's sound. A full charge makes an enabled pointer ready in the next frame.
inline void SetPlayerPointerEnabled(bool enabled, bool full_charge) {
  SetPlayerFunction(Player::FunctionMask::Pointer, enabled, true);
  if (!enabled || !full_charge || !Player::IsExists()) return;
  if (const Ref<PlayerPointer> pointer = Player::Instance()->Pointer()) pointer->SetFullCharge();
}

}  // namespace game

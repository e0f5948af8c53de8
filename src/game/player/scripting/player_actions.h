// The actions that switch the player's functions at once. Without a player they only finish.
#pragma once

#include "engine/fsm/fsm_action.h"

namespace game {

/// The base of the actions that turn one thing on or off.
class PlayerSwitchingAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PlayerSwitchingAction>& fields);

 protected:
  engine::FsmBool EnableFlag_ = true;
};

class EnablePlayerPointer : public PlayerSwitchingAction {
 public:
  static void Describe(engine::Fields<EnablePlayerPointer>& fields);

 private:
  void Act() override;

  bool FullCharge_ = false;
};

/// Shows or hides the body.
class ActivatePlayerModel : public PlayerSwitchingAction {
  void Act() override;
};

/// Shows or hides the wheelchair and the chains.
class ActivatePlayerChairModel : public PlayerSwitchingAction {
  void Act() override;
};

class EnablePlayerHandGesture : public PlayerSwitchingAction {
  void Act() override;
};

/// Marks a call as being handled, or as no longer so, on entering its state or else on leaving it.
class SetProcessingHandGestureFlag : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SetProcessingHandGestureFlag>& fields);

 private:
  void Act() override;
  void OnExit() override;
  void SetFlag() const;

  bool SetFlagOnEnter_ = false;
  bool IsProcessingHandGesture_ = false;
};

/// Moves an object to one unit behind the player.
class LocateBehindPlayer : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<LocateBehindPlayer>& fields);

 private:
  void Act() override;

  engine::FsmObject LocateTarget_;
  float Distance_ = 0;
};

}  // namespace game

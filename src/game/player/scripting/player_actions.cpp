/*
 * Carries out one-shot changes to the player when a state is entered, or on leaving it for
 * SetProcessingHandGestureFlag. The switching actions share the EnableFlag of their base and pass
 * it on to the player, mostly through the helpers that check for a player first.
 */
#include "game/player/scripting/player_actions.h"

#include "game/player/scripting/player_functions.h"

namespace game {

void PlayerSwitchingAction::Describe(engine::Fields<PlayerSwitchingAction>& fields) {
  fields.Add("EnableFlag", &PlayerSwitchingAction::EnableFlag_);
}

void EnablePlayerPointer::Describe(engine::Fields<EnablePlayerPointer>& fields) {
  fields.Inherit<PlayerSwitchingAction>();
  fields.Add("FullCharge", &EnablePlayerPointer::FullCharge_);
}

void EnablePlayerPointer::Act() { SetPlayerPointerEnabled(EnableFlag_.Value(), FullCharge_); }

void ActivatePlayerModel::Act() {
  // The last argument leaves out the switch's sound, which EnablePlayerHandGesture asks for.
  SetPlayerFunction(Player::FunctionMask::ShowModel, EnableFlag_.Value(), false);
}

void ActivatePlayerChairModel::Act() {
  if (Player::IsExists()) Player::Instance()->ShowChairModel(EnableFlag_.Value());
}

void EnablePlayerHandGesture::Act() {
  SetPlayerFunction(Player::FunctionMask::HandGesture, EnableFlag_.Value(), true);
}

void SetProcessingHandGestureFlag::Describe(engine::Fields<SetProcessingHandGestureFlag>& fields) {
  fields.Add("SetFlagOnEnter", &SetProcessingHandGestureFlag::SetFlagOnEnter_);
  fields.Add("IsProcessingHandGesture", &SetProcessingHandGestureFlag::IsProcessingHandGesture_);
}

void SetProcessingHandGestureFlag::Act() {
  if (SetFlagOnEnter_) SetFlag();
}

void SetProcessingHandGestureFlag::OnExit() {
  // The exact opposite of the test in Act, so one visit to the state writes the flag once: on
  // entry if SetFlagOnEnter is true, otherwise on exit.
  if (!SetFlagOnEnter_) SetFlag();
}

void SetProcessingHandGestureFlag::SetFlag() const {
  if (const auto gesture = FindPlayerHandGesture()) gesture->SetProcessingGesture(IsProcessingHandGesture_);
}

void LocateBehindPlayer::Describe(engine::Fields<LocateBehindPlayer>& fields) {
  fields.Add("LocateTarget", &LocateBehindPlayer::LocateTarget_);
  fields.Add("Distance", &LocateBehindPlayer::Distance_).Note("has no effect");
}

void LocateBehindPlayer::Act() {
  if (!Player::IsExists()) return;
  const Ref<Object> target = LocateTarget_.Value();
  if (!target)
    return Log::Warning("LocateBehindPlayer has no target (SceneObject={0} State={1})", OwnerName(),
                        StateName());
  // The point is given in the player's own space, so "behind" turns with the player. Only the
  // position is written; the target keeps its rotation.
  target->SetPosition(Player::Instance()->Owner().TransformPoint(Axis::Back));
}

}  // namespace game

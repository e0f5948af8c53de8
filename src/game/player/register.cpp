/*
 * Hands the player's component, action and timeline track types to the engine's registry in a
 * single call. The calls are grouped by kind: scene components first, then state machine actions,
 * then tracks. PlayerSwitchingAction is left out, as it has no Act of its own and serves only as a
 * base.
 */
#include "game/player/register.h"

#include "engine/scene/registry.h"
#include "game/player/body/player_chain_checker.h"
#include "game/player/body/player_ik.h"
#include "game/player/body/player_patient.h"
#include "game/player/player.h"
#include "game/player/pointer/player_pointer_effect.h"
#include "game/player/pointer/player_switch.h"
#include "game/player/pose/player_pose_checker.h"
#include "game/player/pose/player_pose_warning.h"
#include "game/player/scripting/input_actions.h"
#include "game/player/scripting/player_actions.h"
#include "game/player/scripting/player_clips.h"

namespace game::player {

void Register(engine::Registry& registry) {
  registry.Add<Player, PlayerPointer, PlayerPointerEffect, PlayerSwitch, PointerEventTrigger>();
  registry.Add<PlayerIK, PlayerChainChecker, PlayerPatient>();
  registry.Add<PlayerPoseChecker, PlayerPoseWarning, PlayerHeadGesture, PlayerHandGesture>();

  registry.Add<EnablePlayerPointer, ActivatePlayerModel, ActivatePlayerChairModel, EnablePlayerHandGesture,
               SetProcessingHandGestureFlag, LocateBehindPlayer>();
  registry.Add<SetPointerEvent, WaitPlayerGesture, WaitPlayerHandShakeGesture>();
  // Clips enter by their track alone: the track's template argument names the behaviour, which in
  // turn names the struct that holds the clip's fields.
  registry.Add<CommonTracks::ChangeEnablePlayerPointerTrack, CommonTracks::ChangePlayerSafeAreaSizeTrack,
               CommonTracks::SetPlayerHeadIKWeightTrack, CommonTracks::SetPlayerSyncCameraTrack>();
}

}  // namespace game::player

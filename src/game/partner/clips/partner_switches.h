// The clips, and one action, that switch a part of the partner on or off.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"

namespace game {

/// Shows or hides her model. It stays so after the clip.
struct ActivatePartnerMeshRoot {
  static void Describe(engine::Fields<ActivatePartnerMeshRoot>& fields);

  bool ActiveFlag = false;
};

class ActivatePartnerMeshRootBehaviour : public engine::Behaviour<ActivatePartnerMeshRoot> {
  void OnPlay() override;
};

/// The same, for a state machine.
class PartnerActivateMeshRoot : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PartnerActivateMeshRoot>& fields);

 private:
  void Act() override;

  engine::FsmBool ActiveFlag_ = true;
};

/// Switches her two AIs off while it plays. Its end switches them on, even in event mode.
struct DeactivatePartnerAIPlayable {
  static void Describe(engine::Fields<DeactivatePartnerAIPlayable>& fields);

  bool DisableCommandAI = true;
  bool ClearCommandAIQueue = false;
  bool DisableLookAtAI = true;
  bool ClearLookAtAIQueue = false;
};

class DeactivatePartnerAIBehaviour : public engine::Behaviour<DeactivatePartnerAIPlayable> {
  void OnPlay() override;
  void OnPause() override;

  bool HasDisabled_ = false;
};

/// Stops the random mouth while it plays. Its end starts that, whether or not she is speaking.
struct DeactivatePartnerLipSyncPlayable {};

class DeactivatePartnerLipSyncBehaviour : public engine::Behaviour<DeactivatePartnerLipSyncPlayable> {
  void OnPlay() override;
  void OnPause() override;
};

/// Switches her footsteps. They stay so after the clip.
struct EnablePartnerFootstep {
  static void Describe(engine::Fields<EnablePartnerFootstep>& fields);

  bool EnableFlag = true;
};

class EnablePartnerFootstepBehaviour : public engine::Behaviour<EnablePartnerFootstep> {
  void OnPlay() override;
};

namespace PartnerTracks {
struct ActivatePartnerMeshRootTrack : engine::TrackOf<ActivatePartnerMeshRootBehaviour> {};
struct DeactivatePartnerAITrack : engine::TrackOf<DeactivatePartnerAIBehaviour> {};
struct DeactivatePartnerLipSyncTrack : engine::TrackOf<DeactivatePartnerLipSyncBehaviour> {};
struct EnablePartnerFootstepTrack : engine::TrackOf<EnablePartnerFootstepBehaviour> {};
}  // namespace PartnerTracks

}  // namespace game

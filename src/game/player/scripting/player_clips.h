// The timeline clips that switch the player's functions. Without a player they do nothing.
#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/frame/prelude.h"

namespace game {

class PlayerIK;

/// Gives the pointer or takes it away, and does the opposite at the end if asked.
struct ChangeEnablePlayerPointer {
  static void Describe(engine::Fields<ChangeEnablePlayerPointer>& fields);

  bool EnableFlag = false;
  bool RevertFlag = true;
  bool FullChargeOnEnable = false;
};

class ChangeEnablePlayerPointerBehaviour : public engine::Behaviour<ChangeEnablePlayerPointer> {
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override { Revert(); }
  void Revert() const;
};

/// Resizes the box that the head must stay in, for the length of the clip.
struct ChangePlayerSafeAreaSize {
  static void Describe(engine::Fields<ChangePlayerSafeAreaSize>& fields);

  Vector3 SafeAreaSize;
};

class ChangePlayerSafeAreaSizeBehaviour : public engine::Behaviour<ChangePlayerSafeAreaSize> {
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override;
};

/// Blends the body's head onto the camera, or off it, over the length of the clip.
struct SetPlayerHeadIKWeight {
  static void Describe(engine::Fields<SetPlayerHeadIKWeight>& fields);

  bool ApplyIK = false;
};

class SetPlayerHeadIKWeightBehaviour : public engine::Behaviour<SetPlayerHeadIKWeight> {
  void OnPlay() override;
  void OnFrame() override;
  void OnPause() override;

  Ref<PlayerIK> PlayerIK_;
};

/// Lets the view follow the body, or fixes it, from the clip's start on.
struct SetPlayerSyncCamera {
  static void Describe(engine::Fields<SetPlayerSyncCamera>& fields);

  bool SyncCamera = true;
};

class SetPlayerSyncCameraBehaviour : public engine::Behaviour<SetPlayerSyncCamera> {
  void OnPlay() override;
};

namespace CommonTracks {
struct ChangeEnablePlayerPointerTrack : engine::TrackOf<ChangeEnablePlayerPointerBehaviour> {};
struct ChangePlayerSafeAreaSizeTrack : engine::TrackOf<ChangePlayerSafeAreaSizeBehaviour> {};
struct SetPlayerHeadIKWeightTrack : engine::TrackOf<SetPlayerHeadIKWeightBehaviour> {};
struct SetPlayerSyncCameraTrack : engine::TrackOf<SetPlayerSyncCameraBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

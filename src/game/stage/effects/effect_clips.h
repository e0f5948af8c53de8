#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/fsm/level_fsm.h"
#include "engine/timeline/timeline_track.h"
#include "game/stage/effects/dark_standlight.h"
#include "game/stage/effects/material_controllers.h"

namespace game {

/// Switches the SpotFogController on an object, active or not.
struct EnableSpotFogPlayable {
  static void Describe(engine::Fields<EnableSpotFogPlayable>& fields);

  engine::Exposed<Object> TargetObject;
  bool EnabledForQuest = false;  ///< Holds on every platform.
};

class EnableSpotFogPlayableBehaviour : public engine::Behaviour<EnableSpotFogPlayable> {
  void OnPlay() override;
};

/// Switches the main camera's depth texture, on the console only.
struct EnableDepthTexturePlayable {
  static void Describe(engine::Fields<EnableDepthTexturePlayable>& fields);

  bool EnabledForPS4 = false;
};

class EnableDepthTexturePlayableBehaviour : public engine::Behaviour<EnableDepthTexturePlayable> {
  void OnPlay() override;
};

/// Brightens a dimmed lamp along a curve over 0..1. However the curve ends, the lamp is left fully on.
struct ChangeDarkStandlightValues {
  static void Describe(engine::Fields<ChangeDarkStandlightValues>& fields);

  engine::Exposed<DarkStandlight> TargetDarkStandlight;
  engine::Curve IntensityAnimationCurve;
};

class ChangeDarkStandlightValuesBehaviour : public engine::Behaviour<ChangeDarkStandlightValues> {
  void OnPlay() override;
  void OnFrame() override;
  void OnPause() override;
};

/// Shows the picture whose number is in an int variable of a state machine.
struct ChangeProjectorTexture {
  static void Describe(engine::Fields<ChangeProjectorTexture>& fields);

  engine::Exposed<TextureChanger> Projector;
  engine::Exposed<engine::LevelFsm> FSM;
  std::string VariableName;
};

class ChangeProjectorTextureBehaviour : public engine::Behaviour<ChangeProjectorTexture> {
  void OnPlay() override;
};

struct ChangeProjectorTextureTrack : engine::TrackOf<ChangeProjectorTextureBehaviour> {};

namespace CommonTracks {
struct EnableSpotFogPlayableTrack : engine::TrackOf<EnableSpotFogPlayableBehaviour> {};
struct EnableDepthTexturePlayableTrack : engine::TrackOf<EnableDepthTexturePlayableBehaviour> {};
struct ChangeDarkStandlightValuesTrack : engine::TrackOf<ChangeDarkStandlightValuesBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

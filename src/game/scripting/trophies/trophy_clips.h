#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/game_flow.h"
#include "game/frame/trophies/trophy_manager.h"
#include "game/frame/trophies/trophy_utils.h"

namespace game {

/// The fields of a clip that names a trophy event.
struct TrophyEventClip {
  static void Describe(engine::Fields<TrophyEventClip>& fields) {
    fields.Add("_TrophyType", &TrophyEventClip::TrophyType);
    fields.Add("_TrophyConditionId", &TrophyEventClip::TrophyConditionId)
        .Note("for AreaClear and GameOver the current area is taken instead");
  }

  TrophySettingSO::TrophyType TrophyType = TrophySettingSO::TrophyType::AreaClear;
  std::string TrophyConditionId;
};

/// Takes the current area, as of when the timeline starts, for an event that counts areas.
template <class Clip>
class TrophyEventBehaviour : public engine::Behaviour<Clip> {
  void OnCreate() override {
    const auto flow = GameFlow::Find();
    if (flow && CountsAreas(this->TrophyType)) this->TrophyConditionId = flow->AreaName();
  }
};

/// Reports a trophy event.
struct UpdateTrophyPlayable : TrophyEventClip {};

class UpdateTrophyBehaviour : public TrophyEventBehaviour<UpdateTrophyPlayable> {
  void OnPlay() override {
    if (const auto trophies = TrophyManager::Instance())
      trophies->UpdateTrophyProgress({TrophyType, TrophyConditionId});
  }
};

/// Tells a console when to take a trophy's screenshot. It does nothing on this platform.
struct SetTrophyScreenshotForPS4Playable : TrophyEventClip {};

class SetTrophyScreenshotForPS4Behaviour : public TrophyEventBehaviour<SetTrophyScreenshotForPS4Playable> {
 public:
  TrophyManager::Rows GetObtainableTrophies() const {
    return TrophyUtils::GetObtainableTrophies(TrophyType, TrophyConditionId);
  }
};

namespace CommonTracks {
struct UpdateTrophyTrack : engine::TrackOf<UpdateTrophyBehaviour> {};
struct SetTrophyScreenshotForPS4Track : engine::TrackOf<SetTrophyScreenshotForPS4Behaviour> {};
}  // namespace CommonTracks

/// The same hint as an action. It does nothing on this platform.
class SetTrophyScreenshotForPS4 : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SetTrophyScreenshotForPS4>& fields) {
    fields.Add("TrophyType", &SetTrophyScreenshotForPS4::TrophyType_);
    fields.Add("TrophyConditionId", &SetTrophyScreenshotForPS4::TrophyConditionId_);
  }

  bool IsHideConditionId() const { return CountsAreas(TrophyType_.Value()); }
  TrophyManager::Rows GetObtainableTrophies() const {
    const auto flow = GameFlow::Find();
    const std::string id(flow && IsHideConditionId() ? flow->AreaName() : TrophyConditionId_.Value());
    return TrophyUtils::GetObtainableTrophies(TrophyType_.Value(), id);
  }

 private:
  void Act() override {}

  engine::FsmEnum<TrophyType> TrophyType_ = TrophyType::AreaClear;
  engine::FsmString TrophyConditionId_;
};

}  // namespace game

/*
 * Calls Constraint or Unconstraint on a ribbon once as the clip starts and does nothing at its
 * end, so the ribbon keeps that state until something else changes it.
 */
#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/stage/props/ribbon_controller.h"

namespace game {

/// Pins a ribbon or lets it go, as the clip starts.
struct ControlRibbon {
  static void Describe(engine::Fields<ControlRibbon>& fields) {
    fields.Add("_RibbonController", &ControlRibbon::Ribbon);
    fields.Add("_Unconstraint", &ControlRibbon::Unconstraint);
  }

  engine::Exposed<RibbonController> Ribbon;
  // False pins the ribbon, so a clip must set this to let it go.
  bool Unconstraint = false;
};

class ControlRibbonBehaviour : public engine::Behaviour<ControlRibbon> {
  void OnPlay() override {
    if (!Ribbon) return Log::Warning("{0}: ControlRibbon has no ribbon", Owner().Name());
    if (Unconstraint) {
      Ribbon->Unconstraint();
    } else {
      Ribbon->Constraint();
    }
  }
};

namespace CommonTracks {
struct ControlRibbonTrack : engine::TrackOf<ControlRibbonBehaviour> {};
}  // namespace CommonTracks

}  // namespace game

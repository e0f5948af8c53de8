#pragma once

#include <memory>

#include "engine/timeline/control_track.h"

namespace game {

/// A control clip that hands a table of references, and the monitor room's displays, to its nested players.
struct InheritableControlPlayableAsset : engine::ControlPlayableAsset {
  static void Describe(engine::Fields<InheritableControlPlayableAsset>& fields) {
    fields.Inherit<ControlPlayableAsset>();
    fields.Add("_IsBindMonitors", &InheritableControlPlayableAsset::IsBindMonitors);
  }

  /// Given by TimelineUtils::SetReferenceValues. It lives on the asset, so all players of the timeline share
  /// it.
  std::shared_ptr<const engine::ReferenceTable> ReferenceValues;
  bool IsBindMonitors = true;
};

class InheritableControlBehaviour : public engine::ControlBehaviour {
  void OnCreate() override;
};

struct InheritableControlTrack
    : engine::TrackOf<InheritableControlBehaviour, InheritableControlPlayableAsset> {};

}  // namespace game

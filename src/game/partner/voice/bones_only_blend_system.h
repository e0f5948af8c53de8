#pragma once

#include "engine/audio/phoneme_lip_sync.h"

namespace game {

/// For a face that is all bones: there is nothing to prepare.
class BonesOnlyBlendSystem : public engine::BlendSystem {
  void OnSettingsChanged() override { MarkReady(); }
};

}  // namespace game

#pragma once

#include "engine/animation/animator_controller.h"
#include "game/frame/prelude.h"
#include "game/frame/sound/sound_resource_so.h"

namespace game {

/// What only one room needs: its sound tables, and its own animation controller for the partner.
class RoomResource : public engine::Component {
 public:
  static void Describe(engine::Fields<RoomResource>& fields);

  void OnEnterArea();
  void OnExitArea();
  /// A second call does nothing.
  void RemoveSoundResource();

 private:
  void OnStart() override;
  void OnDestroy() override { RemoveSoundResource(); }

  std::shared_ptr<engine::AnimatorController> PartnerAnimatorController_;
  std::vector<std::shared_ptr<SoundResourceSO>> SoundResources_;
  std::optional<int32_t> SoundResourceId_;
};

}  // namespace game

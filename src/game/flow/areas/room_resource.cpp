/*
 * Lends a room's own resources to the sound manager and the partner: the sound tables are
 * registered at start and withdrawn on exit or destruction, while the animation controller is
 * handed over on entry and withdrawn on exit.
 */
#include "game/flow/areas/room_resource.h"

#include "game/frame/sound/sound_manager.h"
#include "game/partner/partner.h"

namespace game {

void RoomResource::Describe(engine::Fields<RoomResource>& fields) {
  fields.Add("_PartnerAnimatorController", &RoomResource::PartnerAnimatorController_);
  fields.Add("_SoundResources", &RoomResource::SoundResources_);
}

void RoomResource::OnStart() {
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    SoundResourceId_ = sounds->AddSoundResource(SoundResources_);
  }
}

void RoomResource::OnEnterArea() {
  if (PartnerAnimatorController_ && Partner::IsExists()) {
    Partner::Instance()->OverrideAnimatorController(PartnerAnimatorController_);
  }
}

void RoomResource::OnExitArea() {
  if (PartnerAnimatorController_ && Partner::IsExists()) {
    Partner::Instance()->OverrideAnimatorController(nullptr);
  }
  RemoveSoundResource();
}

void RoomResource::RemoveSoundResource() {
  // Tests whether an id is held, not its value, so an id of 0 is removed like the rest.
  if (!SoundResourceId_ || !SoundManager::IsExists()) return;
  SoundManager::Instance()->RemoveSoundResource(*SoundResourceId_);
  SoundResourceId_.reset();
}

}  // namespace game

/*
 * Holds what a room offers apart from entering and leaving: its registered fields, the state of
 * its exits, and the staging of the exit cutscene. The monitoring cameras start switched off, and
 * SetupExitCutscene turns on the one for the exit taken. GetCurrentExits and CurrentAmbience
 * answer questions about a room without exposing how it is built.
 */
#include "game/flow/areas/room.h"

#include "game/flow/areas/game_manager.h"
#include "game/frame/view/shader_properties.h"
#include "game/partner/partner.h"

namespace game {

void Room::ExitCutsceneSetting::Describe(engine::Fields<ExitCutsceneSetting>& fields) {
  fields.Add("PartnerTransform", &ExitCutsceneSetting::PartnerTransform);
  fields.Add("MonitoringCamera", &ExitCutsceneSetting::MonitoringCamera);
}

void Room::Describe(engine::Fields<Room>& fields) {
  fields.Add("_PlayerEntryTransform", &Room::PlayerEntryTransform_);
  fields.Add("_PartnerEntryTransform", &Room::PartnerEntryTransform_);
  fields.Add("_CameraEntryTransform", &Room::CameraEntryTransform_).Note("puts the view apart from the body");
  fields.Add("_EnableSkybox", &Room::EnableSkybox_);
  fields.Add("_PointerType", &Room::PointerType_);
  fields.Add("_PlayerFunctionMask", &Room::PlayerFunctionMask_);
  fields.Add("_PartnerEventMode", &Room::PartnerEventMode_);
  fields.Add("_AdditionalSceneName", &Room::AdditionalSceneName_);
  fields.Add("_DontFadeInChangeArea", &Room::DontFadeInChangeArea_);
  fields.Add("_ExitCutsceneSettings", &Room::ExitCutsceneSettings_).Note("by exit number");
  fields.Add("_Exits", &Room::Exits_);
  fields.Add("_SurroundEnvSoundParam", &Room::SurroundEnvSoundParam_);
  fields.Add("_Environment", &Room::Environment_);
  fields.Add("_RoomResource", &Room::RoomResource_);
  fields.Add("_PartnerShaderPropertiesObject", &Room::PartnerShaderPropertiesObject_);
  fields.Add("_UseDepthTextureForPS4", &Room::UseDepthTextureForPS4_);
  fields.Add("_EnterAreaEvent", &Room::EnterAreaEvent_);
  fields.Add("_ExitAreaEvent", &Room::ExitAreaEvent_);
  fields.Add("_UseCustomSettingsForQuest", &Room::UseCustomSettingsForQuest_);
  fields.Add("_CustomTiledMultiResLevel", &Room::CustomTiledMultiResLevel_);
  fields.Add("_CustomResolutionScale", &Room::CustomResolutionScale_);
  fields.Add("_CustomMSAA", &Room::CustomMSAA_);
  fields.Add("_UseSpotFogOnEnterRoomForQuest", &Room::UseSpotFogOnEnterRoomForQuest_);
  fields.Add("_PartnerRibbonColliders", &Room::PartnerRibbonColliders_);
  fields.Add("_QuestShadowLevel", &Room::QuestShadowLevel_);
  fields.Handler("ApplyCameraData",
                 &Room::ApplyCameraData);  // for content that plays on after a monitor demo
}

void Room::OnCreate() {
  for (const ExitCutsceneSetting& setting : ExitCutsceneSettings_) {
    if (setting.MonitoringCamera) setting.MonitoringCamera->Owner().SetActive(false);
  }
}

// A room with no exit list gives nullopt, while one whose exits are all inactive gives an empty
// list. With exits 0, 1 and 2 and the object of 1 inactive, the result is 0 and 2.
std::optional<std::vector<int32_t>> Room::GetCurrentExits() const {
  if (Exits_.empty()) return std::nullopt;
  std::vector<int32_t> numbers;
  for (const Ref<ExitInfo>& exit : Exits_) {
    if (exit && exit->Owner().IsActive()) numbers.push_back(exit->ExitNo());
  }
  return numbers;
}

Ref<SurroundEnvSound> Room::CurrentAmbience() {
  // Ends in null without a game manager, without a current room, or in a room with no ambience.
  const Ref<Room> room = GameManager::IsExists() ? GameManager::Instance()->CurrentRoom() : nullptr;
  return room ? room->GetSurroundEnvSound() : nullptr;
}

void Room::SetupExitCutscene(int32_t exit_no) {
  // The exit number is the index into the settings: with three of them 0 to 2 pass, and -1 or 3
  // does nothing.
  if (exit_no < 0 || exit_no >= std::ssize(ExitCutsceneSettings_)) return;
  const ExitCutsceneSetting& setting = ExitCutsceneSettings_[exit_no];
  if (setting.MonitoringCamera) setting.MonitoringCamera->Owner().SetActive(true);
  // The camera is already on by now, so a setting without a place for the partner still gets its
  // view.
  if (!setting.PartnerTransform || !Partner::IsExists()) return;
  Partner& partner = *Partner::Instance();
  const Vector3 place = setting.PartnerTransform->Position();
  // Takes x and z from the marker but keeps the partner's own height: a marker at (2, 1.5, 4) and
  // a partner at height 0 give (2, 0, 4).
  partner.Owner().SetPositionAndRotation({place.x, partner.Owner().Position().y, place.z},
                                         setting.PartnerTransform->Rotation());
  // Comes after the jump, so the dynamics are reset at the new pose.
  partner.ResetDynamics();
}

}  // namespace game

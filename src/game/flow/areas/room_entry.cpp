// Entering and leaving a room.

#include "engine/assets/assets.h"
#include "game/flow/areas/room.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/scenes/scene_controller.h"
#include "game/frame/sound/global_group_id.h"
#include "game/frame/view/depth_texture_controller.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/frame/view/shader_properties.h"
#include "game/frame/vr/platform_utils.h"
#include "game/partner/gaze/look_at_proximity_object.h"
#include "game/partner/partner.h"

namespace game {
namespace {

// Outdoor and Unknown have no snapshot of their own here and share Default.
std::string_view SnapshotOf(Room::Environment environment) {
  switch (environment) {
    case Room::Environment::IndoorNarrow: return "Indoor_Narrow";
    case Room::Environment::IndoorWide: return "Indoor_Wide";
    default: return "Default";
  }
}

}  // namespace

// The room's resource goes first, so that its animation controller is handed over before
// PlacePartner resets the partner. The sequence waits only for an additional scene and for changed
// headset settings; with neither, it runs straight through.
engine::Sequence Room::EnterAreaAsync() {
  if (RoomResource_) RoomResource_->OnEnterArea();
  StartAmbience();
  PlacePlayer();
  PlacePartner();
  LookAtProximityObject::SetGlobalEnabled(true);  // the monitor room switches it off
  SetSkyboxClear(true);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
    sounds->ChangeAudioMixerSnapshot(SnapshotOf(Environment_), AudioSnapshotFadeTime);
  }
  if (PlatformUtils::IsPS4() && UseDepthTextureForPS4_) EnableDepthTexture();
  if (!AdditionalSceneName_.empty()) co_await CoAddScene();
  // Raised after the wait for the additional scene, so that listeners can work with its objects.
  EnterAreaEvent_();
  // Gives changed headset settings a frame before the camera data is applied.
  if (ApplyHeadsetSettings()) co_await engine::NextFrame();
  ApplyCameraData();
  Log::Info("EnterAreaAsync finished");
}

// Undoes the entry in two halves around a wait. Camera, ambience and partner are released first;
// the animation controller, the sound tables and the sound groups follow a second later.
// EnvSoundFadeOutTime is also one second, so the tables stay registered while the ambience fades.
engine::Sequence Room::ExitAreaAsync() {
  if (IsSceneLoaded_) {
    co_await SceneController::UnloadSceneAsync(AdditionalSceneName_);
    IsSceneLoaded_ = false;
  }
  RestoreCamera();
  StopAmbience();
  ReleasePartner();
  ExitAreaEvent_();
  co_await engine::Seconds(1);
  if (RoomResource_) RoomResource_->OnExitArea();
  if (const Ref<GlobalGroupId> groups = GlobalGroupId::Instance()) groups->Clear();
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->CancelConvert3DTo2DMode();
  Log::Info("ExitAreaAsync finished");
}

void Room::StartAmbience() {
  if (!SurroundEnvSoundParam_.IsValid()) return;
  const auto ambience = engine::Load<engine::Template>("Sound/SurroundEnvSound");
  if (!ambience) return;
  Object& object = ambience->Instantiate();
  object.SetParent(&Owner());
  SurroundEnvSound_ = object.GetComponent<SurroundEnvSound>();
  if (SurroundEnvSound_) SurroundEnvSound_->Play(SurroundEnvSoundParam_, 1, EnvSoundFadeInTime);
}

void Room::StopAmbience() {
  if (!SurroundEnvSound_) return;
  SurroundEnvSound_->Stop(EnvSoundFadeOutTime);  // the sound service sees the fade through
  // Clears the member before destroying the object, so GetSurroundEnvSound gives null from here
  // on.
  std::exchange(SurroundEnvSound_, nullptr)->Owner().Destroy();
}

void Room::PlacePlayer() {
  const Ref<Player> player = Player::Instance();
  if (!player) return;
  if (PlayerEntryTransform_) {
    // With a camera place set, the last argument is false and the view is left to MoveViewTo
    // below.
    player->SetTransform(PlayerEntryTransform_->Position(), PlayerEntryTransform_->Rotation(),
                         !CameraEntryTransform_);
  } else {
    Log::Warning("{0}: _PlayerEntryTransform is not set", Name());
  }
  VRManager::MoveViewTo(CameraEntryTransform_);
  // Reset comes before the pointer and the function mask, so it cannot undo the room's choices.
  player->Reset();
  player->SetActivePointerType(PointerType_);
  player->SetFunctionMask(PlayerFunctionMask_, false);
}

void Room::PlacePartner() {
  const Ref<Partner> partner = Partner::Instance();
  if (!partner) return;
  partner->SetEventMode(PartnerEventMode_);
  if (PartnerEntryTransform_) {
    partner->Owner().SetPositionAndRotation(PartnerEntryTransform_->Position(),
                                            PartnerEntryTransform_->Rotation());
  } else {
    Log::Warning("{0}: _PartnerEntryTransform is not set", Name());
  }
  partner->Reset();
  // Has to be stored before DressedMeshes is called, which reads it and gives null without it.
  EnteredModel_ = partner->CurrentModelBinding();
  EnteredModel_->AddRibbonClothColliders(PartnerRibbonColliders_);
  if (const Ref<MeshRoot> meshes = DressedMeshes()) {
    meshes->SetShaderProperties(PartnerShaderPropertiesObject_->GetShaderProperties());
  }
}

// Works on the model remembered at entry, not on the current one. The partner is left in event
// mode, and the next PlacePartner sets the mode its own room asks for.
void Room::ReleasePartner() {
  if (!Partner::IsExists()) return;
  const Ref<Partner> partner = Partner::Instance();
  partner->ForceIdle(false);
  if (EnteredModel_) EnteredModel_->RevertRibbonClothColliders();
  if (const Ref<MeshRoot> meshes = DressedMeshes()) meshes->ClearShaderProperties();
  partner->SetEventMode(true);
}

// Entering and leaving ask the same question, so a room without applicable shader values neither
// sets nor clears them.
Ref<MeshRoot> Room::DressedMeshes() const {
  const bool has_look =
      PartnerShaderPropertiesObject_ && PartnerShaderPropertiesObject_->GetShaderProperties().CanApply();
  return has_look && EnteredModel_ ? EnteredModel_->GetMeshRoot() : nullptr;
}

void Room::SetSkyboxClear(bool shows_skybox) const {
  engine::Camera* const camera = engine::Camera::Main();
  // A room without EnableSkybox_ leaves the clear mode alone, on entry and on exit.
  if (!EnableSkybox_ || !camera) return;
  camera->SetClearMode(shows_skybox ? engine::ClearMode::Skybox : engine::ClearMode::SolidColor);
}

void Room::EnableDepthTexture() {
  const engine::Camera* const camera = engine::Camera::Main();
  DepthTextureController_ = camera ? camera->Owner().GetComponent<DepthTextureController>() : nullptr;
  if (DepthTextureController_) DepthTextureController_->SetEnabled(true);
}

engine::Sequence Room::CoAddScene() {
  // A scene that was already there leaves IsSceneLoaded_ false, so ExitAreaAsync will not unload
  // it.
  if (SceneController::IsSceneLoaded(AdditionalSceneName_)) {
    Log::Error("シーン[{0}]は読み込み済みです", AdditionalSceneName_);
    co_return;
  }
  co_await SceneController::AddSceneAsync(AdditionalSceneName_);
  IsSceneLoaded_ = true;
}

// A room without custom settings asks for the defaults, which takes back what an earlier room
// changed. Without a ready headset the result is false, and EnterAreaAsync skips its extra frame.
bool Room::ApplyHeadsetSettings() const {
  const Ref<VRManager> headset = VRManager::Ready();
  if (!headset) return false;
  if (UseCustomSettingsForQuest_) {
    return headset->CheckChangeQuestSettings(CustomResolutionScale_, CustomTiledMultiResLevel_, CustomMSAA_);
  }
  return headset->CheckChangeQuestSettings(VRManager::DefaultResolutionScale, VRManager::DefaultFoveatedLevel,
                                           VRManager::DefaultMSAA);
}

// Looks the camera data up anew at each call, since it is also registered as a handler and can run
// again after entry.
void Room::ApplyCameraData() {
  CameraData_ = QVAdditionalCameraData::OfMainCamera();
  if (!CameraData_) return;
  if (EnableSkybox_) CameraData_->EnableSkybox();
  if (UseSpotFogOnEnterRoomForQuest_) CameraData_->EnableSpotFog();
  CameraData_->SetShadowLevel(QuestShadowLevel_);
}

// Each reference is cleared as it is used, so a second call finds no depth texture or camera data
// to switch off. Skybox and fog are disabled whether or not this room enabled them.
void Room::RestoreCamera() {
  if (const auto depth = std::exchange(DepthTextureController_, nullptr)) depth->SetEnabled(false);
  if (const auto camera_data = std::exchange(CameraData_, nullptr)) {
    camera_data->DisableSkybox();
    camera_data->DisableSpotFog();
  }
  SetSkyboxClear(false);
}

}  // namespace game

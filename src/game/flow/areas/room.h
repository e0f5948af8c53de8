#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/event.h"
#include "game/flow/areas/exit_info.h"
#include "game/flow/areas/room_resource.h"
#include "game/frame/sound/surround_env_sound.h"
#include "game/frame/vr/vr_manager.h"
#include "game/player/player.h"

namespace game {

class DepthTextureController;
class MeshRoot;
class PartnerModelBinding;
class QVAdditionalCameraData;
class ShaderPropertiesObject;

/// Describes an area's scene to the game flow: where everybody starts, what the player may do, its exits, and
/// how it sounds and is drawn. It sits on a top-level object.
class Room : public engine::Component {
 public:
  /// How the room echoes.
  enum class Environment { IndoorNarrow, IndoorWide, Outdoor, Unknown };

  /// How the area-change demo shows the partner leaving by one exit.
  struct ExitCutsceneSetting {
    static void Describe(engine::Fields<ExitCutsceneSetting>& fields);

    Ref<Object> PartnerTransform;
    Ref<engine::Camera> MonitoringCamera;
  };

  // Seconds.
  static constexpr float EnvSoundFadeInTime = 2;
  static constexpr float EnvSoundFadeOutTime = 1;
  static constexpr float AudioSnapshotFadeTime = 0.5f;

  static void Describe(engine::Fields<Room>& fields);

  /// Applies the room once its scene is loaded and active.
  engine::Sequence EnterAreaAsync();
  /// Undoes that before its scene is unloaded. It takes at least a second of game time.
  engine::Sequence ExitAreaAsync();

  /// The numbers of the exits whose objects are active; none for a room with no exits at all.
  std::optional<std::vector<int32_t>> GetCurrentExits() const;
  /// Switches the exit's monitoring camera on and puts the partner before it. An exit with no setting is
  /// ignored.
  void SetupExitCutscene(int32_t exit_no);

  bool DontFadeInChangeArea() const { return DontFadeInChangeArea_; }
  /// None in a room with no ambience.
  Ref<SurroundEnvSound> GetSurroundEnvSound() const { return SurroundEnvSound_; }
  /// That of the room being played, if there is one.
  static Ref<SurroundEnvSound> CurrentAmbience();

 private:
  void OnCreate() override;

  // The steps of entering and leaving, in room_entry.cpp.
  void StartAmbience();
  void StopAmbience();
  void PlacePlayer();
  void PlacePartner();
  void ReleasePartner();
  /// The partner's renderers, if the room has shader values for them.
  Ref<MeshRoot> DressedMeshes() const;
  void SetSkyboxClear(bool shows_skybox) const;
  void EnableDepthTexture();
  engine::Sequence CoAddScene();
  /// True when the headset has something to change.
  bool ApplyHeadsetSettings() const;
  void ApplyCameraData();
  void RestoreCamera();

  Ref<Object> PlayerEntryTransform_;
  Ref<Object> PartnerEntryTransform_;
  Ref<Object> CameraEntryTransform_;
  bool EnableSkybox_ = false;
  PlayerPointer::Type PointerType_ = PlayerPointer::Type::Ingame;
  Player::FunctionMask PlayerFunctionMask_ = Player::AllFunctions;
  bool PartnerEventMode_ = false;
  std::string AdditionalSceneName_;
  bool DontFadeInChangeArea_ = false;
  std::vector<ExitCutsceneSetting> ExitCutsceneSettings_;  // by exit number
  std::vector<Ref<ExitInfo>> Exits_;
  SurroundEnvSound::Param SurroundEnvSoundParam_;
  Environment Environment_ = Environment::IndoorNarrow;
  Ref<RoomResource> RoomResource_;
  Ref<ShaderPropertiesObject> PartnerShaderPropertiesObject_;
  bool UseDepthTextureForPS4_ = false;
  engine::Event<> EnterAreaEvent_;
  engine::Event<> ExitAreaEvent_;
  bool UseCustomSettingsForQuest_ = false;
  VRManager::FoveationLevel CustomTiledMultiResLevel_ = VRManager::FoveationLevel::Off;
  float CustomResolutionScale_ = 1;
  int32_t CustomMSAA_ = 0;
  bool UseSpotFogOnEnterRoomForQuest_ = false;
  std::vector<Ref<engine::Collider>> PartnerRibbonColliders_;
  int32_t QuestShadowLevel_ = 2;

  Ref<SurroundEnvSound> SurroundEnvSound_;
  Ref<DepthTextureController> DepthTextureController_;
  bool IsSceneLoaded_ = false;  // it was this room that loaded the additional scene
  Ref<QVAdditionalCameraData> CameraData_;
  Ref<PartnerModelBinding> EnteredModel_;  // the one that it dressed; the level may have bound another since
};

}  // namespace game

/*
 * Enters and leaves small rooms and checks what a room does to things that outlive it: the
 * player's view and pointer, the partner, the camera, the foveation, the sounds and the loaded
 * scenes. A test describes the scene "Special" with Provide before anything loads it, enters it,
 * looks at the shared objects, and then leaves and looks at them again. Where the moment between
 * the exit and the end of the change matters, it starts the change with Do and ends it with
 * FinishChange, as Change would run through both.
 */
#include "game/flow/areas/room.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/flow/small_areas.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/scenes/scene_controller.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/look_at_proximity_object.h"
#include "game/partner/partner.h"
#include "support/hearing.h"

namespace game {
namespace {

using namespace test;
using testing::Contains;
using testing::Not;

float Apart(const Ref<Object>& object, Vector3 point) { return engine::Length(object->Position() - point); }

TEST(Room, SeatsThePlayerWithTheViewAtTheEyesUnlessItNamesAnotherPlace) {
  SmallAreas game;
  game.Provide("Scenes/Special", RoomScene("_CameraEntryTransform: /Perch, _PointerType: Outgame, "
                                           "_PlayerFunctionMask: [FixedCamera, Pointer]",
                                           "- {name: Perch, position: [0, 3, 0]}"));
  StartIn(game, "Fork");
  const Ref<Player> player = Player::Instance();
  const Ref<Object> view = VRManager::Instance()->CameraCenter();
  EXPECT_LT(Apart(player->Owner(), {1, 0, -2}), 0.001f);
  // The view is about 1.2 above the entry point at (1, 0, -2), and the tolerance leaves room for
  // the exact eye position.
  EXPECT_LT(Apart(view, {1, 1.2f, -2}), 0.2f);
  EXPECT_NEAR(view->EulerAngles().y, 90, 0.1f);
  EXPECT_EQ(player->ActivePointer(), player->Pointer());

  // No exit in the table leads to Special, so the change names the area itself.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Special}");
  // The view lands on Perch itself, with no eye height added to its 3.
  EXPECT_LT(Apart(view, {0, 3, 0}), 0.001f);
  EXPECT_EQ(player->ActivePointer(), player->OutgamePointer());
  EXPECT_EQ(player->CurrentFunctionMask(), Player::FunctionMask::FixedCamera | Player::FunctionMask::Pointer);
}

TEST(Room, DressesThePartnerForItsStayAndLeavesHerInEventMode) {
  SmallAreas game;
  game.Provide("Scenes/Special", RoomScene(R"(_RoomResource: /Hers, _PartnerShaderPropertiesObject: /Hers,
        _ExitCutsceneSettings: [{PartnerTransform: /Doorway, MonitoringCamera: /Doorway/Watcher}])",
                                           R"(
- name: Hers
  components:
    - RoomResource: {_PartnerAnimatorController: {base: Partner/LirraController}}
    - ShaderPropertiesObject: {_ShaderProperties: {FloatProperties: [{Name: _Smoothness, Value: 0.25}]}}
- {name: Doorway, position: [2, 5, 3], children: [{name: Watcher, components: [Camera: {target: {width: 8, height: 8}}]}]})"));
  StartIn(game, "Special");
  const Ref<Partner> partner = Partner::Instance();
  const Ref skin = partner->GetMeshRoot()->Owner().GetComponentInChildren<engine::Renderer>();
  // Both halves are needed: the first tells whether the room's animator controller is in use, the
  // second whether its shader property is on the skin.
  const auto is_dressed = [&] {
    return std::pair(partner->GetAnimator()->Controller() != partner->DefaultAnimatorController(),
                     skin->GetPropertyBlock().Has("_Smoothness"));
  };
  game.Run(1s);
  EXPECT_LT(Apart(partner->Owner(), {-2, 0, 1}), 0.05f);
  EXPECT_NEAR(partner->Owner().EulerAngles().y, 180, 1);
  EXPECT_TRUE(partner->AI()->IsEnabled());
  EXPECT_EQ(is_dressed(), std::pair(true, true));
  EXPECT_FALSE(game.Find("Doorway/Watcher")->IsActive());

  // Turned off by hand, so that the last check proves that the end of the change turns it on
  // again.
  LookAtProximityObject::SetGlobalEnabled(false);
  game.Do("ChangeArea: AreaExit");
  // The cutscene has to be set up after the room's exit has finished but before the change ends,
  // while CurrentRoom is still the room being left.
  Await(game, "the room's exit", [&game] { return game.Log().Has("ExitAreaAsync finished"); });
  EXPECT_FALSE(partner->AI()->IsEnabled());
  EXPECT_EQ(is_dressed(), std::pair(false, false));
  game.Manager().CurrentRoom()->SetupExitCutscene(0);
  EXPECT_TRUE(game.Find("Doorway/Watcher")->IsActive());
  EXPECT_LT(Apart(partner->Owner(), {2, 0, 3}), 0.05f) << "she keeps her own height";

  game.FinishChange();
  EXPECT_TRUE(partner->AI()->IsEnabled() && LookAtProximityObject::GlobalEnabled());
}

TEST(Room, UndressesTheModelThatItDressedThoughSheLeavesInAnother) {
  SmallAreas game;
  // The value 0 is enough, because the test asks whether the property is present, not what it
  // holds.
  game.Provide("Scenes/Special", RoomScene("_PartnerShaderPropertiesObject: /Hers", R"(
- {name: Hers, components: [ShaderPropertiesObject: {_ShaderProperties: {FloatProperties: [{Name: _Smoothness, Value: 0}]}}]})"));
  StartIn(game, "Special");
  // Taken before the model changes, so it still refers to the renderer that the room dressed.
  // Looking it up after the switch could find the new model's skin and miss a property left on the
  // old one.
  const Ref skin = Partner::Instance()->GetMeshRoot()->Owner().GetComponentInChildren<engine::Renderer>();
  ASSERT_TRUE(skin->GetPropertyBlock().Has("_Smoothness"));
  game.Do("PartnerSetModelBinding: Ending");
  game.Change("AreaExit");
  EXPECT_FALSE(skin->GetPropertyBlock().Has("_Smoothness"));
}

TEST(Room, TakesBackEverythingThatItSetUp) {
  SmallAreas game;
  game.Provide("Scenes/Annex", "- {name: Annex}");
  // Flag starts inactive, is turned on by the enter event and off by the exit event, so its state
  // tells which of the two has run.
  game.Provide("Scenes/Special", RoomScene(R"(_EnableSkybox: true, _UseSpotFogOnEnterRoomForQuest: true,
        _QuestShadowLevel: 1, _AdditionalSceneName: Annex, _RoomResource: /Resource, _UseCustomSettingsForQuest: true,
        _CustomTiledMultiResLevel: HighTop, _SurroundEnvSoundParam: {AmbisonicsSoundId: AmbienceGarden},
        _EnterAreaEvent: {object: /Flag, handler: SetActive, argument: true},
        _ExitAreaEvent: {object: /Flag, handler: SetActive, argument: false})",
                                           R"(
- {name: Flag, active: false}
- {name: Resource, components: [RoomResource: {_SoundResources: [[{Id: Own, AudioClip: Sound/Effects/Chime.wav}]]}]})"));
  StartIn(game, "Special");
  const Ref<SoundManager> sounds = SoundManager::Instance();
  const Ref camera = QVAdditionalCameraData::OfMainCamera();
  const Ref<Object> flag = game.Find("Flag");
  camera->SetSpotFogAlpha(1);
  EXPECT_TRUE(flag->IsActive() && SceneController::IsSceneLoaded("Annex"));
  EXPECT_TRUE(camera->SkyboxEnabled() && camera->SpotFogEnabled());
  EXPECT_EQ(camera->ShadowLevelInUse(), 1);
  EXPECT_EQ(engine::Camera::Main()->GetClearMode(), engine::ClearMode::Skybox);
  EXPECT_EQ(game.Device().Foveation(), engine::FoveationLevel::HighTop);
  // The Id "Own" comes from the room's RoomResource, so it plays here and is refused once the room
  // has been left.
  EXPECT_TRUE(sounds->Play2D("Own", 1, true));

  game.Do("PlayRoomEnvSound: {EnvSoundParam: {AmbisonicsSoundId: AmbienceHall}}");
  // The room's own ambience gives way to the new one, so the two never sound together.
  EXPECT_THAT(PlayingSounds(), testing::AllOf(Contains("AmbienceHall"), Not(Contains("AmbienceGarden"))));

  game.Do("ChangeArea: AreaExit");
  Await(game, "the exit event", [flag] { return !flag->IsActive(); });
  game.FinishChange();
  EXPECT_FALSE(SceneController::GetSceneByName("Annex"));
  EXPECT_FALSE(camera->SkyboxEnabled() || camera->SpotFogEnabled());
  EXPECT_EQ(engine::Camera::Main()->GetClearMode(), engine::ClearMode::SolidColor);
  EXPECT_EQ(game.Device().Foveation(), engine::FoveationLevel::Medium);
  EXPECT_FALSE(sounds->Play2D("Own"));

  // There is no Special room any more, yet starting and stopping an ambience still runs to the
  // end. Chime is the clip behind "Own", started earlier, and it must have stopped with the room.
  EXPECT_EQ(game.Do("PlayRoomEnvSound: {EnvSoundParam: {AmbisonicsSoundId: AmbienceHall}}, StopRoomEnvSound"),
            "Done");
  EXPECT_THAT(PlayingSounds(), Not(Contains(testing::AnyOf("AmbienceHall", "Chime"))));
}

TEST(Room, LeavesAnAdditionalSceneThatWasAlreadyThere) {
  SmallAreas game;
  game.Provide("Scenes/Special", RoomScene("_AdditionalSceneName: MonitorRoom"));
  StartIn(game, "Special");
  // MonitorRoom is loaded before the room asks for it, which this message confirms. Without that,
  // the counts below would prove nothing.
  EXPECT_TRUE(game.Log().Has("シーン[MonitorRoom]は読み込み済みです"));
  const auto copies = [&game] {
    return std::ranges::count(game.World().Scenes(), "MonitorRoom",
                              [](const auto& scene) { return scene->Name(); });
  };
  // Two copies would mean that the room loaded it again, and none after the exit that the room
  // unloaded a scene it did not bring.
  EXPECT_EQ(copies(), 1);
  game.Change("AreaExit");
  EXPECT_EQ(copies(), 1);
}

TEST(Room, WithNothingSetItIsStillEnteredAndLeft) {
  SmallAreas game;
  game.Provide("Scenes/Special", "- components: [Room]");
  StartIn(game, "Special");
  // Asks for the first cutscene of a room that has no settings at all, which must not stop the
  // exit that follows.
  game.Manager().CurrentRoom()->SetupExitCutscene(0);
  game.Change("AreaExit");
  // Special and then Porch, its Exit0, are entered, but only Special is left.
  EXPECT_EQ(game.Log().Count("EnterAreaAsync finished"), 2);
  EXPECT_EQ(game.Log().Count("ExitAreaAsync finished"), 1);
}

}  // namespace
}  // namespace game

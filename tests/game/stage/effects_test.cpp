/*
 * Checks what the stage's effects do to fog, vignette, lights, textures and drawn pixels. They are
 * driven by timeline clips and logic actions written into small scenes, or by setting a
 * component's fields directly. The outcome is read where drawing takes it from, such as the main
 * camera's extra data, the active environment, a property block or a picture. Order matters in
 * several tests: a controller may load before there is a camera, and a value animated in a frame
 * has to arrive in that same frame.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/scripting/level.h"
#include "game/stage/effects/dark_standlight.h"
#include "game/stage/effects/distortion_fade_controller.h"
#include "game/stage/effects/material_controllers.h"
#include "game/stage/effects/view_controllers.h"
#include "support/boot.h"
#include "support/matchers.h"
#include "support/pictures.h"

namespace game {
namespace {

using namespace test;

// Needs a main camera that carries this data, so call it only after one has been loaded.
QVAdditionalCameraData& View() { return *QVAdditionalCameraData::OfMainCamera(); }

TEST(SpotFog, WaitsForACameraFollowsItsAlphaAndStaysWhereItBegan) {
  Level level(
      "", Cut(R"(timeline: [
      AnimationTrack: {binding: ../Fog, clips: [clip: {tracks: [{property: SpotFogController._Alpha, keys: [[0, 1], [1, 0], [2, 0]]}]}]},
      EnableSpotFogPlayable: {at: 2, _TargetObject: ../Fog},
      EnableSpotFogPlayable: {at: 3, _TargetObject: ../Fog, _EnabledForQuest: true}])") +
              ", {name: Fog, position: [1, 2, 3], components: [Animator, SpotFogController: {_Alpha: 0.5}]}");
  // There is no camera yet. The controller has to live through these frames and take hold once one
  // is loaded.
  level.Step(2);
  level.Load("[components: [Camera, QVAdditionalCameraData]]").Step();
  EXPECT_TRUE(View().SpotFogEnabled());

  level.Find("Fog")->SetPosition({7, 7, 7});
  level.Step();
  // The object has moved to (7, 7, 7), but the fog keeps the place where it was switched on. Only
  // the alpha is passed on, scaled by 1.03.
  EXPECT_EQ(View().GetSpotFogProp(), Vector4(1, 2, 3, 0.5f * 1.03f));
  level.Director().Play();
  // The alpha reaches 0 at 1 s, which turns the fog off by 1.5 s. At 2.5 s the clip without the
  // flag has deactivated the object, and at 3.5 s the clip with the flag has brought it back.
  level.Run(1.5s);
  EXPECT_FALSE(View().SpotFogEnabled());
  level.Run(1s);
  EXPECT_FALSE(level.Find("Fog")->IsActive());
  level.Run(1s);
  EXPECT_TRUE(level.Find("Fog")->IsActive());
  // Being activated again counts as a new beginning, so the position is taken afresh.
  EXPECT_THAT(Vector3(View().GetSpotFogProp()), IsNear({7, 7, 7}));
}

TEST(Vignette, WaitsForTheRigAndEndsWithItsController) {
  TestGame game;
  // Loaded and stepped before the framework starts, so the veil has no camera to act on at first.
  game.Load("[{name: Veil, components: [VignetteController: {_Range: 0.5, _Power: 2}]}]").Step(2);
  StartFramework(game);
  game.Step(2);
  EXPECT_TRUE(View().VignetteFadeEnabled());
  EXPECT_EQ(View().GetVignetteProp(), Vector4(0.5f, 2, 2, 0));
  game.Find("Veil")->Destroy();
  game.Step();
  EXPECT_FALSE(View().VignetteFadeEnabled());

  game
      .Load(LogicYaml(
          "EnableVignetteEffect: {EnableFlag: true, Range: 0.25, Color: [1, 0, 0]}, EnableDepthTexture: "
          "{EnabledForPS4: true}",
          ""))
      .Step();
  EXPECT_TRUE(View().VignetteFadeEnabled());
  EXPECT_EQ(View().VignetteFadeRange(), 0.25f);
  EXPECT_EQ(View().GetVignetteFadeColor(), (Color{1, 0, 0, 1}));
  // The state is left only when its actions have finished, so the depth texture action must end
  // too, although it changes nothing here.
  EXPECT_EQ(game.Find<engine::LevelFsm>("Logic")->ActiveStateName(), "Finished");
  EXPECT_EQ(engine::Camera::Main()->GetDepthTextureMode(), engine::DepthTextureMode::None);
}

TEST(OtherPlatforms, TheirClipAndMarkersLoadAndChangeNothing) {
  Level level("", Cut("timeline: [EnableDepthTexturePlayable: {for: 1, _EnabledForPS4: true}]") + R"(,
      {name: Eye, components: [Camera, DepthTextureController: {_Enabled: false}]},
      {name: Vase, components: [MeshRenderer: Cube, ResetMeshBoundsForWindowsMR: {_Scale: 9}, DontChangeCastShadow]})");
  level.Director().Play();
  level.Step(2);
  EXPECT_EQ(engine::Camera::Main()->GetDepthTextureMode(), engine::DepthTextureMode::None);
  // Half the size of a unit cube: the scale of 9 has not touched the bounds.
  EXPECT_THAT(level.Find<engine::Renderer>("Vase")->LocalBounds().Extents, IsNear(Vector3(0.5f)));
}

TEST(SetFogParameter, TakesOverTheFogWhenEnabledAndPassesAnimationOnInTheSameFrame) {
  Level level(
      "",
      Cut(R"(timeline: [AnimationTrack: {binding: ../Air,
      clips: [clip: {tracks: [{property: SetFogParameter._EndDistance, keys: [[0, 40], [1, 40]]}]}]}])") +
          R"(, {name: Air, components: [Animator, SetFogParameter, Environment: {fogStart: 2, fogEnd: 9}]})");
  const auto driver = level.Find<SetFogParameter>("Air");
  level.Step(2);
  // Nothing in the scene disables the driver; it has switched itself off by now and leaves the fog
  // to the environment.
  EXPECT_FALSE(driver->IsEnabled());

  driver->SetEnabled(true);
  level.Step();
  // On being enabled it first adopts the current distance, 9, so the fog does not jump before the
  // animation starts.
  EXPECT_EQ(engine::Environment::Active().FogEndDistance, 9);
  level.Director().Play();
  // A single step: the animation has to write its 40 before the driver hands the value on, or the
  // fog would lag a frame behind.
  level.Step();
  EXPECT_EQ(engine::Environment::Active().FogEndDistance, 40);
  EXPECT_EQ(engine::Environment::Active().FogStartDistance, 2);
}

TEST(DarkStandlight, FollowsTheCurveAndEndsFullyOnButOnlyIfTheClipHasPlayed) {
  // The clip starts at 1 s and blends from the dark intensity, 1, towards the light's own, 5, by a
  // curve that rises only to 0.5.
  const auto lit_for = [](std::string_view seconds) {
    return Cut(engine::Format(
               "timeline: [ChangeDarkStandlightValues: {{at: 1, for: {0}, _TargetDarkStandlight: ../Lamp, "
               "_IntensityAnimationCurve: [[0, 0], [1, 0.5]]}}]",
               seconds)) +
           ", {name: Lamp, components: [Light: {intensity: 5}, DarkStandlight: {_LightSource: ., "
           "_DarkStandlightIntensity: 1}]}";
  };
  {
    Level level("", lit_for("2"));
    const auto lamp = level.Find<engine::Light>("Lamp");
    level.Director().Play();
    level.Run(0.5s);
    // Stopped at 0.5 s, before the clip has begun, so the lamp must stay dark and not jump to
    // fully on.
    level.Director().Stop();
    EXPECT_EQ(lamp->Intensity(), 1);
    level.Director().Play();
    level.Run(2s);
    // Two seconds after the restart the clip is half over. The curve gives 0.25, and 1 + 0.25 * (5
    // - 1) = 2.
    EXPECT_NEAR(lamp->Intensity(), 2, 0.03);
    level.Run(2s);
    EXPECT_EQ(lamp->Intensity(), 5);
  }
  Level instant("", lit_for("0"));
  instant.Director().Play();
  instant.Run(2s);
  // A clip without length goes straight to the last key: 1 + 0.5 * (5 - 1) = 3, not the full 5.
  EXPECT_EQ(instant.Find<engine::Light>("Lamp")->Intensity(), 3) << "the end of the curve";
}

TEST(TextureChanger, ShowsTheNumberedPictureAndRefusesAnyOther) {
  const std::string clip = "ChangeProjectorTexture: {_Projector: ../Slide, _FSM: .., _VariableName: ";
  Level level("",
              Cut("timeline: [" + clip + "Pattern}, " + clip + "Wrong}]") +
                  R"(, {name: Slide, components: [MeshRenderer,
      TextureChanger: {_TexturePropertyName: _MainTex, _TexturePatterns: [~, {RenderTexture: {width: 8, height: 8}}]}]})",
              "int Pattern: 1, float Wrong: 0");
  const auto shown = [&] {
    return level.Find<engine::Renderer>("Slide")->GetPropertyBlock().GetTexture("_MainTex");
  };
  level.Step();
  // Below the range, an entry left empty, and one past the end. Only number 1 has a texture.
  for (const int32_t number : {-1, 0, 2}) level.Find<TextureChanger>("Slide")->Change(number);
  EXPECT_EQ(level.Log().Count("TextureChanger : Slideのテクスチャが未セットか、または番号が不正です"), 3);
  EXPECT_EQ(shown(), nullptr);

  level.Director().Play();
  level.Step(2);
  EXPECT_NE(shown(), nullptr);
  // "Wrong" exists, but as a float, so the search for an int does not find it. One message in two
  // frames shows that it is not repeated.
  EXPECT_EQ(level.Log().Count("ChangeProjectorTexture : Int型変数 Wrong が見つかりません"), 1);
}

TEST(ElapsedTime, StartsAtZeroAndStandsInAPause) {
  TestGame game;
  game.Load(
      "[{name: Clock, components: [MeshRenderer, SetElapsedTimeToMaterialProperty: {_MaterialPropertyName: "
      "_Age}]}]");
  const engine::PropertyBlock& block = game.Find<engine::Renderer>("Clock")->GetPropertyBlock();
  game.Step();
  // The first frame must write exactly 0, without counting its own duration.
  EXPECT_THAT(block.GetFloats("_Age"), testing::ElementsAre(0));
  game.Run(1s);
  game.Pause();
  // This second passes in the pause and must not be added, so the age stays at 1.
  game.Run(1s);
  EXPECT_NEAR(block.GetFloat("_Age"), 1, 0.02);
}

TEST(MaterialEffects, BurnAndClipWhatIsDrawn) {
  TestGame game;
  game.Load(R"(
- {position: [0, 0, 2], scale: 9, components: [MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: "#a0a0a0"}]}
- name: Ghost
  position: [-1.3, 0, 0]
  components:
    - MeshRenderer: {mesh: Cube, color: [0, 0.5, 0], glow: 1}
    - DistortionFadeController: {_MeshRenderers: [.], _BlackSphereRenderer: /Sphere, BurningColor: [1, 0.1, 0]}
- {name: Sphere, components: [MeshRenderer: {mesh: Sphere, material: Materials/DarkSphere}]}
- name: Pane
  position: [1.3, 0, 0]
  components:
    - MeshRenderer: {mesh: Cube, color: [0.5, 0, 0.5, 0.5], glow: 1}
    - AlphaThresholdController: {_CachedMR: [.]}
)");
  // The three tests sort pixels by channel. The backdrop's grey is about 0.63 in each channel, too
  // high for the limits on the weak ones, so it counts as none of them.
  const auto green = [](Color seen) { return seen.G > 0.5f && seen.R < 0.3f && seen.B < 0.3f; };
  const auto ember = [](Color seen) { return seen.R > 0.8f && seen.B < 0.3f; };
  const auto purple = [](Color seen) { return seen.R > 0.5f && seen.G < 0.3f && seen.B > 0.5f; };
  const auto shoot = [&](std::string_view name) {
    // Fields set directly on a component reach the renderers only with a step, so one comes before
    // each picture.
    game.Step();
    return TakePicture(name, {0, 0.5f, -3}, {}, {.Width = 480, .Height = 300, .Samples = 0});
  };
  const Picture whole = shoot("effects_whole");
  EXPECT_EQ(whole.ShareOf(ember), 0);
  EXPECT_GT(whole.ShareOf(purple), 0.02f);

  const auto ghost = game.Find<DistortionFadeController>("Ghost");
  ghost->Fade = 0.214f;  // a half, once encoded
  ghost->BlackSphereAlpha = 1;
  // The pane's alpha is 0.5, below the threshold, so it has to vanish entirely.
  game.Find<AlphaThresholdController>("Pane")->AlphaThreshold = 0.6f;
  const Picture burning = shoot("effects_burning");
  EXPECT_NEAR(game.Find<engine::Renderer>("Ghost")->GetPropertyBlock(0).GetFloat("_VisibleRange"), 0.5, 1e-3);
  EXPECT_GT(burning.ShareOf(ember), 0.001f);
  // With half of the ghost visible, the green share should fall to somewhere between 0.2 and 0.7
  // of the first picture's.
  EXPECT_NEAR(burning.ShareOf(green) / whole.ShareOf(green), 0.45, 0.25);
  EXPECT_EQ(burning.ShareOf(purple), 0);
  // The sphere is centred on the world's origin, so that pixel must darken once its alpha is 1.
  EXPECT_LT(Brightness(burning.At(Vector3())), Brightness(whole.At(Vector3())) / 2);

  ghost->Fade = 0;
  EXPECT_EQ(shoot("effects_gone").ShareOf(green), 0);
}

}  // namespace
}  // namespace game

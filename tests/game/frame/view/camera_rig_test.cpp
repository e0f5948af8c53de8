/*
 * Checks the small components around the camera and the renderers: the rig that passes its
 * switches on to the main camera's data, the probe anchor, the depth texture switch, the shadow
 * light check and the set of shader properties. Each test loads a scene from a short text, calls
 * the component and reads the result where it takes effect, such as the camera data, the renderer
 * or a property block. The log is part of the result, since a component that lacks its partner is
 * expected to warn and carry on.
 */
#include "game/frame/view/camera_rig.h"

#include "game/frame/view/cast_shadow_light_additional_data.h"
#include "game/frame/view/depth_texture_controller.h"
#include "game/frame/view/probe_anchor_offset_controller.h"
#include "game/frame/view/shader_properties.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

TEST(CameraRig, ItsSwitchesReachTheMainCameraAndValuesAreBounded) {
  TestGame game;
  const auto rig = game.Load("[{name: Rig, template: System/OculusQuestCameraRig}]").Find<CameraRig>("Rig");
  QVAdditionalCameraData* data = QVAdditionalCameraData::OfMainCamera();
  ASSERT_TRUE(data);

  rig->EnableOverlayDraw(true);
  // This changes the rig alone. The camera data keeps the old value until UpdateEnableOverlay
  // passes it on.
  rig->SetEnabledOverlay(false);
  EXPECT_TRUE(data->OverlayEnabled());
  rig->UpdateEnableOverlay();
  EXPECT_FALSE(data->OverlayEnabled());

  rig->EnableVignette(true);
  rig->SetVignetteParam(Color::Black, 0, 0);
  // The vignette is switched on, but with a strength of 0 it still counts as off.
  EXPECT_FALSE(data->VignetteFadeEnabled());
  // The second number is finite even for a strength of 0, and the last argument, also 0, is raised
  // to 1.
  EXPECT_EQ(data->GetVignetteProp(), Vector4(0, 999.99994f, 1, 0));
  rig->SetVignetteParam(Color::Black, 0.5f, 20);
  EXPECT_TRUE(data->VignetteFadeEnabled());
  // A strength of 0.5 gives 2, its reciprocal, and the 20 is cut down to 8.
  EXPECT_EQ(data->GetVignetteProp(), Vector4(0.5f, 2, 8, 0));

  // Levels 0 to 2 are kept as given; a value outside that range, below or above, becomes 2.
  for (const auto& [given, stored] : {std::pair{1, 1}, {-1, 2}, {0, 0}, {5, 2}}) {
    data->SetShadowLevel(given);
    EXPECT_EQ(data->ShadowLevelInUse(), stored);
  }
}

TEST(CameraRig, WithoutCameraDataEverySwitchOnlyWarns) {
  TestGame game;
  // This rig stands alone, with no camera data that its calls could reach.
  const auto rig = game.Load("[{name: Rig, components: [CameraRig]}]").Find<CameraRig>("Rig");
  rig->EnableOverlayDraw(true);
  rig->EnableMirror(true);
  rig->SetMirrorData({}, Axis::Up);
  rig->EnableVignette(true);
  rig->SetVignetteParam(Color::Black, 1, 1);
  EXPECT_EQ(game.Log().Count("オーバーレイに未対応のカメラです"), 1);
  // Switching the mirror and setting its plane each warn once, and so do the two vignette calls.
  EXPECT_EQ(game.Log().Count("ミラー描画に未対応のカメラです"), 2);
  EXPECT_EQ(game.Log().Count("ビネット描画に未対応のカメラです"), 2);
}

TEST(ProbeAnchorOffsetController, OffsetsAlongTheWorldsAxesAndCleansUpAfterItself) {
  TestGame game;
  // The vase is turned by 90 degrees about z, so an offset along its own y axis would put the
  // anchor at (0.5, 2, 3). Along the world's axis it lands at (1, 2.5, 3).
  game.Load(R"(
- {name: Vase, position: [1, 2, 3], rotation: [0, 0, 90], components: [MeshRenderer: Cube, ProbeAnchorOffsetController: {Offset: [0, 0.5, 0]}]}
- {name: Nothing, components: [ProbeAnchorOffsetController]}
)")
      .Step();
  // Neither object names a renderer in advance. Vase finds the one beside it and says so, while
  // Nothing has none to find.
  EXPECT_THAT(game.Log().Complaints(),
              testing::ElementsAre("Vaseの_CachedRendererの参照を解決しました（事前設定を推奨します）",
                                   "Nothingに有効なRendererが存在しません"));
  const auto renderer = game.Find<engine::Renderer>("Vase");
  const Ref<Object> anchor = renderer->ProbeAnchor();
  EXPECT_TRUE(engine::Same(anchor->Position(), {1, 2.5f, 3}));

  // Only the controller is destroyed. The vase and its renderer live on, so the anchor goes
  // because the controller takes it along.
  game.Find<ProbeAnchorOffsetController>("Vase")->Destroy();
  game.Step(2);
  EXPECT_FALSE(anchor);
}

TEST(DepthTextureController, FallsBackToItsOwnCameraAndDoesNothingWithoutOne) {
  TestGame game;
  game.Load(
      "[{name: Eye, components: [Camera, DepthTextureController]}, {components: [DepthTextureController]}]");
  const auto camera = game.Find<engine::Camera>("Eye");
  EXPECT_EQ(camera->GetDepthTextureMode(), engine::DepthTextureMode::Depth);
  game.Find<DepthTextureController>("Eye")->SetEnabled(false);
  EXPECT_EQ(camera->GetDepthTextureMode(), engine::DepthTextureMode::None);
  // The controller on the nameless object has no camera and stays silent, hence one message for
  // two controllers.
  EXPECT_EQ(game.Log().Count(" の DepthTexture を有効にしました"), 1);
  EXPECT_TRUE(game.Log().Has("Eye の DepthTexture を無効にしました"));
}

TEST(CastShadowLightAdditionalData, WantsAPointOrDirectionalLightWithShadows) {
  // Each refused row breaks one condition only: the spot light does cast shadows, and the last
  // light has a fitting type.
  for (const auto& [light, valid] : {std::pair{"{type: Point, shadows: true}", true},
                                     {"{type: Directional, shadows: true}", true},
                                     {"{type: Spot, shadows: true}", false},
                                     {"{type: Point}", false}}) {
    TestGame game;
    game.Load(
        engine::Format("[{{name: Lamp, components: [Light: {0}, CastShadowLightAdditionalData]}}]", light));
    EXPECT_EQ(game.Find<CastShadowLightAdditionalData>("Lamp")->IsValid(), valid) << light;
  }
}

TEST(ShaderProperties, AddToABlockAndTheLaterOfTwoWins) {
  TestGame game;
  game.Load(R"(
- name: Look
  components:
    - ShaderPropertiesObject:
        _ShaderProperties:
          ColorProperties: [{Name: _Color, Value: [1, 0, 0]}]
          FloatProperties: [{Name: _Amount, Value: 1}, {Name: _Amount, Value: 2}]
          IntProperties: [{Name: _Count, Value: 3}]
          TextureProperties: [{Name: _MainTex, Value: {RenderTexture: {width: 8}}}]
          Vector4Properties: [{Name: _Place, Value: [1, 2, 3, 4]}]
)");
  const ShaderProperties& set = game.Find<ShaderPropertiesObject>("Look")->GetShaderProperties();
  EXPECT_TRUE(set.CanApply());
  EXPECT_FALSE(ShaderProperties().CanApply());

  engine::PropertyBlock block;
  // Set beforehand to show that ApplyTo adds to the block and leaves other values in place.
  block.SetFloat("_Kept", 5);
  set.ApplyTo(block);
  // The colour was given as three numbers, and its alpha is filled in as 1.
  EXPECT_EQ(block.GetColor("_Color"), (Color{1, 0, 0, 1}));
  // _Amount is listed twice, with 1 and then 2, and the later entry stands.
  EXPECT_EQ(block.GetFloat("_Amount"), 2);
  EXPECT_EQ(block.GetInt("_Count"), 3);
  EXPECT_TRUE(block.GetTexture("_MainTex"));
  EXPECT_EQ(block.GetVector("_Place"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(block.GetFloat("_Kept"), 5);
}

}  // namespace
}  // namespace game

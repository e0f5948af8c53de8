/*
 * Checks which render passes a frame consists of, in which order, and which shader keywords and
 * global values it leaves behind. A test loads a scene, renders a frame and reads the list of pass
 * names from the main camera, then the keywords and globals from Graphics. Those describe the
 * latest frame, so they must be read before another is rendered. The first test covers the whole
 * list, the second the choice of shadow passes, and the third the layout of a point light's shadow
 * map.
 */
#include "engine/render/camera.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using engine::Format;
using engine::Graphics;
using testing::ElementsAre;
using Names = std::vector<std::string_view>;

// Renders a frame first, so the list is never that of an earlier set-up. The result refers to the
// camera's own list and must not outlive the camera.
const Names& Passes() {
  MeasureFrame();
  return engine::Camera::Main()->Passes();
}

// Renders nothing itself. The names come out in the fixed order of the loop, so expected lists
// have to keep that order too.
Names ShadowKeywords() {
  Names enabled;
  for (const char* keyword :
       {"_MAIN_LIGHT_DIRECTIONAL", "_MAIN_LIGHT_POINT", "_REALTIME_SHADOW_HARD", "_REALTIME_SHADOW_OFF"}) {
    if (engine::Global<Graphics>().Keywords().IsEnabled(keyword)) enabled.emplace_back(keyword);
  }
  return enabled;
}

TEST(PassList, EveryEffectHasItsPlaceAndNoneRunsWithoutEnabledCameraData) {
  TestGame game;
  game.Load(R"(
- name: Head
  components:
    - Camera: {clear: Skybox}
    - PostProcessLayer
    - QVAdditionalCameraData: {m_EnableMirror: true, m_EnableOverlay: true, m_EnableSkybox: true, m_ShadowLevel: 1,
                               m_EnableScreenFade: true, m_ScreenFadeColor: [0, 0, 0, 1],
                               m_EnableSpotFog: true, _spotFogAlpha: 1}
- components: [{Environment: {skybox: Materials/Sky}}, {Light: {type: Directional, shadows: true}}, MeshRenderer: Cube]
)");
  Graphics& graphics = engine::Global<Graphics>();
  // The order carries meaning: mirrored objects come after the sky and before transparent ones,
  // and the overlay follows the fade so that it stays visible through it. The spot fog has no pass
  // of its own and shows up as a keyword.
  EXPECT_THAT(Passes(), ElementsAre("Clear Pipeline Keywords", "Create Shadowmap", "Render Main Shadowmap",
                                    "Setup Forward Rendering", "Begin XR Rendering", "Setup Light Constants",
                                    "Render PostProcess Effects", "Render Opaques", "Draw Skybox",
                                    "Render Mirrored Objects", "Render Transparents", "Camera Fade Pass",
                                    "Render Overlay", "End XR Rendering"));
  EXPECT_TRUE(graphics.Keywords().IsEnabled("_SPOT_FOG_ON"));
  EXPECT_EQ(graphics.Globals().GetVector("_SpotFogProp").w, 1.03f);
  // The frame did render a shadow map, but its texture is no longer set once the frame is over.
  EXPECT_FALSE(graphics.Globals().Has("_MainLightShadowmapTexture"));

  engine::Camera::Main()->SetClearMode(engine::ClearMode::SolidColor);
  // The fade remains switched on, but a fully transparent colour is enough to drop its pass.
  QVAdditionalCameraData::OfMainCamera()->SetScreenFadeColor(Color::Clear);
  EXPECT_THAT(Passes(), testing::Each(testing::Not(testing::AnyOf("Draw Skybox", "Camera Fade Pass"))));

  QVAdditionalCameraData::OfMainCamera()->SetEnabled(false);
  // One eye view is rendered here, and the two XR passes are absent from the list below.
  graphics.Rehearse(std::array{engine::EyeView{}});
  EXPECT_THAT(engine::Camera::Main()->Passes(),
              ElementsAre("Clear Pipeline Keywords", "Create Shadowmap", "Render Main Shadowmap",
                          "Setup Forward Rendering", "Setup Light Constants", "Render PostProcess Effects",
                          "Render Opaques", "Render Transparents"));
  // The disabled data asked for level 1, which would add _REALTIME_SHADOW_HARD. Without it the
  // keywords are those of level 2 in the next test.
  EXPECT_THAT(ShadowKeywords(), ElementsAre("_MAIN_LIGHT_DIRECTIONAL"));
  EXPECT_FALSE(graphics.Keywords().IsEnabled("_SPOT_FOG_ON"));
}

TEST(PassList, TheShadowPassesFollowTheLevelTheLightsAndTheCasters) {
  constexpr std::string_view Create = "Create Shadowmap", Sun = "_MAIN_LIGHT_DIRECTIONAL",
                             Lamp = "_MAIN_LIGHT_POINT", Hard = "_REALTIME_SHADOW_HARD",
                             Off = "_REALTIME_SHADOW_OFF";
  // Each row is a scene and what it must lead to. A directional light wins over a point light even
  // when it is loaded later, and a spot light is passed over. Level 0 creates no shadow map, so it
  // uses the mask set-up if a light has a channel, and no shadow pass otherwise.
  const struct {
    int Level;
    std::vector<std::string_view> LightTypes;
    // The light's channel in the baked shadow mask; -1 stands for none.
    int Channel;
    // Without a caster the map is still created at level 2, but nothing is rendered into it, and
    // the mask takes over if there is a channel.
    bool HasCaster;
    // Passes holds only those between the first pass and "Setup Forward Rendering".
    Names Passes, Keywords;
  } cases[] = {
      {2, {"Point", "Directional"}, 1, true, {Create, "Render Main Shadowmap"}, {Sun}},
      {1, {"Directional"}, -1, true, {Create, "Render Main Shadowmap"}, {Sun, Hard}},
      {1, {"Spot", "Point"}, -1, true, {Create, "Render Main Pointlight Shadowmap"}, {Lamp, Hard}},
      {2, {"Directional"}, 1, false, {Create, "Setup Mainlight Shadowmask"}, {Sun, Off}},
      {2, {"Point"}, -1, false, {Create}, {}},
      {0, {"Directional"}, 1, true, {"Setup Mainlight Shadowmask"}, {Sun, Off}},
      {0, {"Point"}, 1, true, {"Setup MainPointlight Shadowmask"}, {Lamp, Off}},
      {0, {"Directional"}, -1, true, {}, {}},
  };
  for (const auto& each : cases) {
    // The distance from the start of the array is the row's index, which names the row in a
    // failure.
    SCOPED_TRACE(&each - cases);
    TestGame game;
    game.Load(Format("[components: [Camera, QVAdditionalCameraData: {{m_ShadowLevel: {0}}}]]", each.Level));
    for (const std::string_view type : each.LightTypes) {
      game.Load(Format("[components: [Light: {{type: {0}, shadows: true, occlusionMaskChannel: {1}}}]]", type,
                       each.Channel));
    }
    if (each.HasCaster) game.Load("[{position: [0, 0, 3], components: [MeshRenderer: Cube]}]");

    const Names& all = Passes();
    // Skips "Clear Pipeline Keywords" at the front and stops before the forward set-up, leaving
    // just the shadow passes.
    EXPECT_EQ(Names(all.begin() + 1, std::ranges::find(all, "Setup Forward Rendering")), each.Passes);
    EXPECT_EQ(ShadowKeywords(), each.Keywords);
    // Rows without keywords must not reach back(), which is undefined on an empty vector, so the
    // size is tested first.
    if (ShadowKeywords().size() == 2 && each.Keywords.back() == Off) {
      const char* mask =
          each.Keywords.front() == Sun ? "_MainLightOcclusionMask" : "_MainPointLightOcclusionMask";
      // Every row that ends in Off uses channel 1, so the second component is the one that is set.
      EXPECT_EQ(engine::Global<Graphics>().Globals().GetVector(mask), Vector4(0, 1, 0, 0));
    }
  }
}

TEST(PassList, APointLightsFacesLieAlongTwoEdgesOfTheMap) {
  TestGame game;
  // Fixes the map at 1024 texels, on which all the numbers below rest: a face takes a tile of 256.
  game.Provide("System/RenderPipeline",
               "RenderPipeline: {shadowmapSize: 1024, setup: {DefaultGameRendererSetup: {fadeShader: "
               "Shaders/CameraFade}}}");
  game.Load("[{position: [1, 2, 3], components: [Camera, {Light: {shadows: true}}, MeshRenderer: Cube]}]");
  MeasureFrame();
  const engine::PropertyBlock& globals = engine::Global<Graphics>().Globals();
  EXPECT_EQ(globals.GetVector("_MainPointLightShadowmapSize"), Vector4(1 / 1024.0f, 1 / 1024.0f, 1024, 1024));
  EXPECT_EQ(globals.GetVector("_PointLightShadowOffset1"), Vector4(0.5f / 1024, -0.5f / 1024, 0, 0));
  // The light has no mask channel, which is marked by -1 in the first component.
  EXPECT_EQ(globals.GetVector("_MainPointLightOcclusionMask"), Vector4(-1, 0, 0, 0));

  // The corner of each face's tile in texels. Three tiles lie along x = 768 and three along y =
  // 768, and the corner they would share at (768, 768) stays empty.
  const std::pair<Vector3, Vector2> faces[] = {{Axis::Right, {768, 0}},     {Axis::Left, {768, 256}},
                                               {Axis::Up, {768, 512}},      {Axis::Down, {0, 768}},
                                               {Axis::Forward, {256, 768}}, {Axis::Back, {512, 768}}};
  const auto numbers = globals.GetFloats("_MainPointLightWorldToShadow");
  ASSERT_EQ(numbers.size(), 6u * 16);
  for (size_t face = 0; face < 6; ++face) {
    Matrix4 matrix;
    std::ranges::copy(numbers.subspan(16 * face, 16), &matrix[0][0]);
    // A point straight out from the light along a face's axis must land in the middle of its tile.
    // For Axis::Right, (3, 2, 3) goes to (768 + 128, 0 + 128) = (896, 128).
    const Vector4 place = matrix * Vector4(Vector3(1, 2, 3) + faces[face].first * 2.0f, 1);
    // The division by w completes the perspective projection, and 1024 turns the result into
    // texels.
    EXPECT_LT(engine::Distance(Vector2(place) / place.w * 1024.0f, faces[face].second + 128.0f), 0.01f)
        << face;
  }
}

}  // namespace
}  // namespace game

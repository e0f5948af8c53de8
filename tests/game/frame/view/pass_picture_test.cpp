/*
 * Renders small scenes and compares pixels with the colours that shadows, vignette, fade, overlay,
 * fog and mirror should give. The fixture loads the camera rig and keeps hold of the rig and its
 * camera data, through which the tests switch effects between pictures. Pixels are mostly looked
 * up by a point in the world, so a test can work out by geometry where something must appear.
 * Settings stay in force from one picture to the next within a test, which makes the order of the
 * calls matter.
 */
#include "engine/render/camera.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/view/screen_fade.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using engine::Format;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0};

/// The rig at the origin, without its grading.
class PassPicture : public testing::Test {
 protected:
  // Post-processing is switched off on Head, since it would shift the colours that the tests
  // compare.
  PassPicture() {
    Game.Load(R"(
- name: Rig
  template: System/OculusQuestCameraRig
  overrides: {Head: {components: [PostProcessLayer: {enabled: false}]}}
)");
    Rig = Game.Find<CameraRig>("Rig");
    Data = Game.Find<QVAdditionalCameraData>("Head");
  }

  static Picture Snap(std::string_view name) {
    return TakePicture(name, {.Width = 400, .Height = 400, .Samples = 0});
  }
  // The material is unlit, so the wall is plain white whatever lights the scene has.
  void AddWhiteWall() {
    Game.Load(
        "[{position: [0, 0, 3], scale: 9, components: [MeshRenderer: {mesh: Quad, material: "
        "Materials/Unlit}]}]");
  }

  TestGame Game;
  Ref<CameraRig> Rig;
  Ref<QVAdditionalCameraData> Data;
};

// The parameter is a light type; it goes into the scene text and into the names of the pictures.
class ShadowPicture : public PassPicture, public testing::WithParamInterface<const char*> {};

TEST_P(ShadowPicture, IsAbsentHardOrSoftByTheLevel) {
  // The baked mask makes level 0 run the mask set-up, with no shadow map to clear.
  Game.Load(Format(R"(
- {{position: [0, 4, 0], rotation: [90, 0, 0], components: [Light: {{type: {0}, shadows: true, occlusionMaskChannel: 0}}]}}
- {{scale: 20, components: [MeshRenderer: {{mesh: Plane, color: "#a0a0a0"}}]}}
- {{position: [0, 2, 0], scale: 0.4, components: [MeshRenderer: Sphere]}}
)",
                   GetParam()));
  // The eye is at height 1, below the ball at height 2, so the ball does not hide its own shadow
  // on the floor.
  const auto snap_at = [&](int32_t level) {
    Data->SetShadowLevel(level);
    return TakePicture(Format("shadow_{0}_{1}", GetParam(), level), {0, 1, -0.2f}, {},
                       {.Width = 400, .Height = 400});
  };
  const Picture none = snap_at(0), hard = snap_at(1), soft = snap_at(2);

  // A spot outside either shadow. The ball's radius is 0.2, and a point light twice as high as the
  // ball doubles that to about 0.4 on the floor, still less than 0.6.
  const Vector3 aside(0.6f, 0, 0);
  const float lit = Brightness(none.At(Vector3())), dark = Brightness(hard.At(Vector3()));
  EXPECT_LT(dark, lit - 0.1f);
  EXPECT_NEAR(Brightness(soft.At(Vector3())), dark, 0.01f);
  EXPECT_TRUE(LooksLike(hard.At(aside), none.At(aside), 0.005f));
  EXPECT_TRUE(LooksLike(soft.At(aside), none.At(aside), 0.005f));

  // True for brightness between 30 and 70 percent of the way from full shadow to full light.
  const auto is_half_shade = [&](Color color) {
    return std::abs(engine::InverseLerp(dark, lit, Brightness(color)) - 0.5f) < 0.2f;
  };
  EXPECT_EQ(none.ShareOf(is_half_shade), 0);
  // 0.002 of 400 by 400 pixels is 320 pixels of soft edge.
  EXPECT_GT(soft.ShareOf(is_half_shade), 0.002f);
  // A hard edge may also yield a few mid-tones, so the two are compared by ratio.
  EXPECT_GT(soft.ShareOf(is_half_shade), 4 * hard.ShareOf(is_half_shade));
}

INSTANTIATE_TEST_SUITE_P(, ShadowPicture, testing::Values("Directional", "Point"));

TEST_F(PassPicture, APointLightsShadowFallsOnTheRightSpotOfEveryWall) {
  Game.Load(R"(
- {position: [1, 2, 3], components: [Light: {shadows: true}]}
- {name: Wall, scale: 8, components: [MeshRenderer: {mesh: Quad, color: "#a0a0a0"}]}
- {name: Ball, scale: 0.3, components: [MeshRenderer: Sphere]}
)");
  // Must equal the light's position in the scene text, as everything else is placed relative to
  // it.
  const Vector3 light(1, 2, 3);
  for (const Vector3& way : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
    const Quaternion turn = engine::LookRotation(way);
    // Turns coordinates seen from the light, with z pointing at the wall, into a place in the
    // world, so that one set of numbers serves all six directions.
    const auto place = [&](float x, float y, float z) { return light + turn * Vector3(x, y, z); };
    Game.Find("Wall")->SetPositionAndRotation(place(0, 0, 3), turn);
    // The wall is three times as far away as the ball, so the shadow falls at three times the
    // ball's offset: (0.6, 0.25) becomes (1.8, 0.75). The uneven offset would reveal a face that
    // is turned or flipped.
    Game.Find("Ball")->SetPosition(place(0.6f, 0.25f, 1));
    const Picture picture = TakePicture("shadow_on_a_wall", place(0, 0, -0.5f), place(0, 0, 3),
                                        {.Width = 200, .Height = 200, .Samples = 0});
    // The opposite point is equally far from the light and would be just as bright without the
    // ball.
    EXPECT_LT(Brightness(picture.At(place(1.8f, 0.75f, 3))),
              Brightness(picture.At(place(-1.8f, -0.75f, 3))) - 0.1f)
        << way.x << way.y << way.z;
  }
}

TEST_F(PassPicture, TheFadeCoversTheVignetteAndTheOverlayCoversBoth) {
  AddWhiteWall();
  Game.Load(
      "[{position: [0, 0.8, 4], components: [MeshRenderer: {mesh: Quad, material: Materials/Overlay, color: "
      "[0, 1, 0]}]}]");
  // The green sign is at z = 4, behind the wall at z = 3, so it can be seen only when the overlay
  // is drawn.
  const Vector3 sign(0, 0.8f, 4);
  Rig->EnableVignette(true);
  Rig->SetVignetteParam(Red, 0.5f, 4);
  Picture picture = Snap("vignette");
  EXPECT_TRUE(LooksLike(picture.At(sign), Color::White));
  EXPECT_TRUE(LooksLike(picture.Pixel(0, 0), Red));

  // Colours are mixed in linear space: half black over white leaves 0.5 there, which is a brighter
  // value in sRGB.
  const float half = engine::LinearToSrgb(0.5f);
  ScreenFade::PlayMain(Color::Black.WithAlpha(0.5f), 0.0f);
  picture = Snap("vignette_and_fade");
  EXPECT_TRUE(LooksLike(picture.At(sign), {half, half, half}));
  // The corner is darkened red, so the fade lies over the vignette.
  EXPECT_TRUE(LooksLike(picture.Pixel(0, 0), {half, 0, 0}));

  Rig->EnableVignette(false);
  ScreenFade::PlayMain({0.5f, 0.5f, 0.5f, 1}, 0.0f);
  // An opaque fade shows its colour exactly as given, with no mixing and so no conversion to half.
  EXPECT_TRUE(LooksLike(Snap("fade_grey").At(sign), {0.5f, 0.5f, 0.5f}));

  ScreenFade::PlayMain(Color::Black, 0.0f);
  Rig->EnableOverlayDraw(true);
  picture = Snap("overlay_over_black");
  EXPECT_TRUE(LooksLike(picture.At(sign), Green));
  EXPECT_TRUE(LooksLike(picture.At(0.5f, 0.8f), Color::Black));
}

TEST_F(PassPicture, TheSpotFogLeavesAClearingAndTheSkyStaysBehindEverything) {
  Game.Load(R"(
- {name: Air, components: [Environment: {fogColor: [1, 0, 0], skybox: Materials/Sky}]}
- {position: [0, -1, 0], scale: 40, components: [MeshRenderer: {mesh: Plane, material: Materials/Unlit}]}
)");
  // The sky and the fog colour belong to the scene just loaded, so that one is made active before
  // the picture is taken.
  Game.World().SetActiveScene(*Game.Find("Air")->GetScene());
  engine::Camera::Main()->SetClearMode(engine::ClearMode::Skybox);
  Data->EnableSkybox();
  Data->EnableSpotFog();
  Data->SetSpotFogAlpha(1);
  Data->SetSpotFogPosition({0, -1, 10});
  const Picture picture = Snap("spot_fog");
  // The centre of the clearing keeps the white of the floor, while 8 units nearer the fog hides it
  // completely.
  EXPECT_TRUE(LooksLike(picture.At({0, -1, 10}), Color::White));
  EXPECT_TRUE(LooksLike(picture.At({0, -1, 2}), Red));
  // Above the floor the sky's blue must show, not the red of the fog.
  EXPECT_GT(picture.At(0.9f, 0.1f).B, 0.7f);
}

TEST_F(PassPicture, TheMirrorShowsWhatIsBeforeItAndOnlyInItsGlass) {
  AddWhiteWall();
  Game.Load(R"(
- {position: [0, 0, 2.99], scale: 1.4, components: [MeshRenderer: {mesh: Quad, material: Materials/Mirror}]}
- {position: [0.8, 0, 2], scale: 0.3, components: [MeshRenderer: &red {mesh: Cube, material: Materials/Unlit, color: [1, 0, 0]}]}
- {position: [0, 1.3, 2], scale: 0.3, components: [MeshRenderer: *red]}
- {position: [-0.5, 0, 4], scale: 0.3, components: [MeshRenderer: *red]}
- {position: [0, -0.4, 2], scale: 0.2, rotation: [0, 180, 0], components: [MeshRenderer: {mesh: Quad, color: [0, 1, 0]}]}
)");
  // The mirror stands at z = 2.99, so an object at z = 2 has its image at 2 * 2.99 - 2 = 3.98. The
  // line of sight to the first image meets the glass at x = 0.6, within its half width of 0.7; for
  // the second it passes at y = 0.98, outside. The cube at z = 4 is behind the mirror and would
  // wrongly appear at 1.98.
  const Vector3 image(0.8f, 0, 3.98f), image_beyond_the_glass(0, 1.3f, 3.98f),
      image_of_the_hidden(-0.5f, 0, 1.98f);
  // Taken with the mirror off, to know the colour of the bare glass.
  const Color glass = Snap("mirror_off").At(image);
  Rig->SetMirrorData({0, 0, 2.99f}, Axis::Back);
  Rig->EnableMirror(true);
  const Picture picture = Snap("mirror");
  EXPECT_FALSE(LooksLike(glass, Red));
  EXPECT_TRUE(LooksLike(picture.At(image), Red));
  EXPECT_TRUE(LooksLike(picture.At(image_beyond_the_glass), Color::White));
  // 0.1 from the centre is still inside a cube with a half width of 0.15, so red would show if the
  // hidden cube were reflected.
  EXPECT_TRUE(LooksLike(picture.At(image_of_the_hidden + Vector3(0.1f, 0, 0)), glass));
  EXPECT_GT(picture.At({0, -0.4f, 3.98f}).G, 0.5f) << "the face that is turned to the mirror";
}

}  // namespace
}  // namespace game

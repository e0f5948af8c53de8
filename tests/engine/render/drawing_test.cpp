/*
 * Draws small scenes and compares single pixels with colours worked out beforehand, for render
 * textures, property blocks, blending, fog, grading and antialiasing. A Picture is read by a point
 * in the world or by a position in the image, and expected mixtures are encoded to sRGB because
 * the mixing happens in linear light. One test reads a framebuffer of its own instead.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_layer.h"
#include "stage.h"

namespace engine {
namespace {

using namespace test;

/// Red and green above, blue and white below.
std::shared_ptr<ImageData> Quarters() {
  return std::make_shared<ImageData>(
      ImageData{"", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
}

TEST(Drawing, PicturesStayUprightThroughACameraAndAMonitor) {
  TestGame game;
  // The poster reaches the main camera by way of two others: one films it into Feed, the next
  // films a quad showing Feed into Relay. At distance 1 a view of 53 degrees is 2 * tan(26.5) =
  // 0.997 high, so the quad just fills each target.
  game.Provide("Feed", "RenderTexture: {width: 64, height: 64}")
      .Provide("Relay", "RenderTexture: {samples: 4}");
  // The relay is listed first but has the greater depth, so it shows this frame's feed.
  game.Load(PlainCamera).Load(R"(
- {position: [0, 20, 0], components: [{Camera: {target: Relay, depth: 2, fieldOfView: 53}}]}
- {position: [0, 10, 0], components: [{Camera: {target: Feed, depth: 1, fieldOfView: 53}}]}
- {name: Poster, position: [0, 10, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit}}]}
- {position: [0, 20, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit, properties: {_MainTex: Feed}}}]}
- {position: [0, 0, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit, properties: {_MainTex: Relay}}}]}
)");
  const auto poster = std::make_shared<Texture>(Quarters(), TextureSampling{.Smooth = false});
  game.Find<Renderer>("Poster")->EditPropertyBlock().SetTexture("_MainTex", poster);

  const Picture picture = Snap("texture_chain");
  // Three corners of different colours tell apart a flip, a mirroring and a half turn.
  EXPECT_TRUE(LooksLike(picture.At({-0.25f, 0.25f, 1}), Red));
  EXPECT_TRUE(LooksLike(picture.At({0.25f, 0.25f, 1}), Green));
  EXPECT_TRUE(LooksLike(picture.At({-0.25f, -0.25f, 1}), Blue));

  // The block keeps the same texture object throughout, so writing it again is enough to bring the
  // picture back.
  poster->Release();
  EXPECT_TRUE(LooksLike(Snap("texture_released").At({-0.25f, 0.25f, 1}), Black));
  poster->Write(Quarters());
  EXPECT_TRUE(LooksLike(Snap("texture_rewritten").At({-0.25f, 0.25f, 1}), Red));
}

TEST(Drawing, TheNearestBlockWinsAndNoneLeaksIntoTheNextDraw) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- name: Left
  position: [-0.6, 0, 2]
  components: [{MeshRenderer: &red {mesh: Quad, material: {shader: Shaders/Unlit, properties: {_Color: "#ff0000"}}}}]
- {name: Right, position: [0.6, 0, 2], components: [{MeshRenderer: *red}]}
)");
  const auto left = game.Find<Renderer>("Left");
  PropertyBlock block;
  block.SetColor("_Color", Green);
  left->SetPropertyBlock(block);
  block.SetColor("_Color", Blue);  // the renderer has its own copy
  Picture picture = Snap("block");
  EXPECT_TRUE(LooksLike(picture.At({-0.6f, 0, 2}), Green));
  EXPECT_TRUE(LooksLike(picture.At({0.6f, 0, 2}), Red));

  // The block of a slot is nearer than the renderer's own, which still says green.
  left->SetPropertyBlock(block, 0);
  EXPECT_TRUE(LooksLike(Snap("slot_block").At({-0.6f, 0, 2}), Blue));

  // The threshold clips Left away altogether; Right must stay red, or one draw's value reached the
  // other.
  left->EditPropertyBlock().SetFloat("_ClipTreshold", 2);
  picture = Snap("clipped");
  EXPECT_TRUE(LooksLike(picture.At({-0.6f, 0, 2}), Black));
  EXPECT_TRUE(LooksLike(picture.At({0.6f, 0, 2}), Red));
}

TEST(Drawing, BlendsInLinearLightFromFarToNearUnlessOrdered) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- {position: [0, 0, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Transparent, color: [1, 0, 0, 0.5]}}]}
- {name: Far, position: [0, 0, 2], components: [{MeshRenderer: {mesh: Quad, material: Materials/Transparent, color: [0, 1, 0, 1]}}]}
)");
  // Half-transparent red over green leaves 0.5 of each in linear light, about 0.735 once encoded.
  // The near quad is listed first, so the order must come from distance.
  const float half = LinearToSrgb(0.5f);
  EXPECT_TRUE(LooksLike(Snap("blend").At(0.5f, 0.5f), {half, half, 0}));
  // Drawn last, the opaque green covers the red in front of it.
  game.Find<Renderer>("Far")->SetSortingOrder(1);
  EXPECT_TRUE(LooksLike(Snap("blend_ordered").At(0.5f, 0.5f), Green));
}

TEST(Drawing, AMirroringScaleDoesNotTurnAThingInsideOut) {
  for (const char* type : {"MeshRenderer", "SkinnedMeshRenderer"}) {
    TestGame game;
    game.Load(PlainCamera).Load("[{components: [{Light: {type: Directional, color: [1, 1, 1]}}]}]");
    // A scale of -1 in x reverses the winding, which could get the quad culled or lit from the
    // wrong side. The plain one is checked for brightness first, since two black pixels would also
    // match.
    for (const int side : {-1, 1}) {
      game.Load(Format("[{{position: [{0}, 0, 3], scale: [{0}, 1, 1], components: [{1}: {{mesh: Quad}}]}}]",
                       side, type));
    }
    const Picture picture = Snap("mirrored_scale");
    EXPECT_GT(Brightness(picture.At({1, 0, 3})), 0.9f) << type;
    EXPECT_TRUE(LooksLike(picture.At({-1, 0, 3}), picture.At({1, 0, 3}))) << type;
  }
}

TEST(Drawing, ALineFacesTheViewerAndFollowsItsWidthAndColours) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- name: Line
  position: [0, 0, 2]
  components:
    - LineRenderer: {positions: [[-1, 0, 0], [1, 0, 0]], startWidth: 0.2, endWidth: 0.2, material: Materials/Unlit,
                     startColor: [1, 0, 0], endColor: [0, 0, 1]}
)");
  const Picture picture = Snap("line");
  EXPECT_GT(picture.At({-0.95f, 0, 2}).R, 0.9f);
  EXPECT_GT(picture.At({0.95f, 0, 2}).B, 0.9f);
  // Half the width is 0.1, so 0.15 off the axis is empty. Doubled, it reaches 0.2, and seen from
  // above that width must lie along z, where the same offset now hits.
  EXPECT_TRUE(LooksLike(picture.At({0, 0.15f, 2}), Black));
  game.Find<LineRenderer>("Line")->SetWidthMultiplier(2);
  EXPECT_GT(TakePicture("line_from_above", {0, 2, 2}, {0, 0, 2}).At({0, 0, 2.15f}).R, 0.5f);
}

TEST(Drawing, FogBelongsToTheActiveScene) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- {name: Foggy, components: [{Environment: {fog: true, fogColor: [0, 0, 1], fogStart: 2, fogEnd: 6, fogDensity: 0.25}}]}
- {position: [0, 0, 4], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [1, 0, 0]}}]}
)");
  EXPECT_TRUE(LooksLike(Snap("fog_of_another_scene").At(0.5f, 0.5f), Red));

  game.World().SetActiveScene(*game.Find("Foggy")->GetScene());
  // Takes the share of red that the fog leaves, in linear light; the rest is the fog's blue.
  const auto red_left = [](float share) { return Color{LinearToSrgb(share), 0, LinearToSrgb(1 - share)}; };
  // At distance 4 the linear fog leaves (6 - 4) / (6 - 2) = 0.5. Further down, density times
  // distance is 0.4 * 4 = 1.6, and its square is 2.56.
  EXPECT_TRUE(LooksLike(Snap("fog_linear").At(0.5f, 0.5f), red_left(0.5f)));
  Environment::Active().FogDensity = 0.4f;
  Environment::Active().FogMode = FogMode::Exponential;
  EXPECT_TRUE(LooksLike(Snap("fog_exponential").At(0.5f, 0.5f), red_left(std::exp(-1.6f))));
  Environment::Active().FogMode = FogMode::ExponentialSquared;
  EXPECT_TRUE(LooksLike(Snap("fog_squared").At(0.5f, 0.5f), red_left(std::exp(-2.56f))));
}

TEST(Drawing, TheLookUpGivesTheGradeAndFollowsItsChanges) {
  TestGame game;
  game.Load(R"(
- {name: Camera, components: [Camera, {PostProcessLayer: {saturation: 0.3, exposure: -1, contrast: 1.2}}]}
- {position: [0, 0, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: [0.8, 0.1, 0.4]}}]}
)");
  const auto layer = game.Find<PostProcessLayer>("Camera");
  const auto shown = [](Vector3 color) {
    return Color{LinearToSrgb(color.r), LinearToSrgb(color.g), LinearToSrgb(color.b)};
  };
  EXPECT_TRUE(LooksLike(Snap("graded").At(0.5f, 0.5f), shown(layer->Apply({0.8f, 0.1f, 0.4f}))));
  // These fields are set with no call to announce it, so the next picture has to notice the
  // change.
  layer->Filter = Blue;
  layer->Saturation = 1;
  EXPECT_LT(Snap("graded_blue").At(0.5f, 0.5f).R, 0.02f);
  layer->SetEnabled(false);
  EXPECT_TRUE(LooksLike(Snap("ungraded").At(0.5f, 0.5f), shown({0.8f, 0.1f, 0.4f})));
}

TEST(Drawing, EachEyeReachesItsPartOfAPlainFramebufferUprightAndInSrgb) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- {position: [-1, 0.5, 1], components: [{MeshRenderer: {mesh: Quad, material: Materials/Unlit, color: "#804020"}}]}
)");
  Gpu& gpu = HeadlessGpu();
  GLuint framebuffer = 0, pixels = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &pixels);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  // Plain RGBA8 does not encode on write, so the byte 0x80 arrives only if drawing does the sRGB
  // conversion itself.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 128, 64);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
  // Reads from the framebuffer that is bound at that moment and counts y from the bottom, so 48 is
  // in the upper half.
  const auto red_at = [](GLint x, GLint y) {
    std::array<uint8_t, 4> bytes{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes[0];
  };
  // The left eye is level with the quad in x and sees it above its centre; the right eye, 2
  // further along, must not have it there.
  const EyeView eyes[] = {{.Offset = {{-1, 0, 0}}, .Framebuffer = framebuffer, .Area = {0, 0, 64, 64}},
                          {.Offset = {{1, 0, 0}}, .Framebuffer = framebuffer, .Area = {64, 0, 64, 64}}};

  for (const float scale : {1.0f, 0.5f}) {
    Global<Graphics>().SetRenderScale(scale);
    Global<Graphics>().Draw(gpu, eyes);
    EXPECT_NEAR(red_at(32, 48), 0x80, 1) << scale;
    EXPECT_EQ(red_at(32, 16), 0) << scale;
    EXPECT_EQ(red_at(96, 48), 0) << scale;
  }
  // With no active camera the draw must still clear what the last one left.
  game.Find("Camera")->SetActive(false);
  Global<Graphics>().Draw(gpu, eyes);
  EXPECT_EQ(red_at(32, 48), 0);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &pixels);
}

TEST(Drawing, MsaaSoftensEdges) {
  TestGame game;
  game.Load(PlainCamera)
      .Load(
          "[{position: [0, 0, 2], rotation: [0, 0, 20], components: [{MeshRenderer: {mesh: Quad, material: "
          "Materials/Unlit}}]}]");
  const auto is_grey = [](Color color) { return color.R > 0.1f && color.R < 0.9f; };
  // Without multisampling a pixel is either inside the tilted quad or outside, so none is grey.
  EXPECT_EQ(Snap("no_msaa").ShareOf(is_grey), 0);
  GLint most_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  if (most_samples < 4) GTEST_SKIP() << "the driver has no MSAA";  // softpipe, as under emulation
  EXPECT_GT(TakePicture("msaa", {.Width = 256, .Height = 256, .Samples = 4}).ShareOf(is_grey), 0.001f);
}

}  // namespace
}  // namespace engine

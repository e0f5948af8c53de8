/*
 * Checks what a frame costs in draw calls, triangles and heap allocations. Each test builds a
 * scene, has MeasureFrame draw it and compares the counts; both eyes are drawn, which is why the
 * expected numbers carry a factor of 2.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "stage.h"
#include "support/allocations.h"

namespace engine {
namespace {

using namespace test;

std::string Row(int count, std::string_view renderer) {
  std::string yaml;
  for (int i = 0; i < count; ++i) {
    // The renderer text is itself a format: the inner call fills in a value that differs per box
    // and turns doubled braces into single ones before the outer call inserts the result.
    yaml += Format("- {{name: Box{0}, position: [0, 0, {1}], components: [MeshRenderer: {2}]}}\n", i, 3 + i,
                   Format(renderer, 0.01f * static_cast<float>(i)));
  }
  return yaml;
}

TEST(DrawCost, OnlyWhatAShaderReadsSplitsADrawCall) {
  // Fifty boxes differ in their values. Colour, glow and a property the shader does not read leave
  // them in one call; _Smoothness costs a call per box.
  const struct {
    std::string_view Renderer;
    int32_t DrawsPerEye;
  } cases[] = {
      {"{{mesh: Cube, color: [{0}, 0, 0], glow: {0}}}", 1},
      {"{{mesh: Cube, material: {{properties: {{_Color: [{0}, 0, 0], _Smoothness: 0.5}}}}}}", 1},
      {"{{mesh: Cube, material: Materials/Glass, properties: {{_Unread: {0}}}}}", 1},
      {"{{mesh: Cube, properties: {{_Smoothness: {0}}}}}", 50},
  };
  for (const auto& [renderer, draws] : cases) {
    TestGame game;
    game.Load(PlainCamera).Load(Row(50, renderer));
    const FrameStats stats = MeasureFrame();
    EXPECT_EQ(stats.DrawCalls, 2 * draws) << renderer;
    EXPECT_EQ(stats.Triangles, 2 * 50 * 12) << renderer;
  }
}

TEST(DrawCost, WhatCannotBeSeenIsNotDrawn) {
  TestGame game;
  game.Load("[{components: [{Camera: {cullingMask: [Default]}}]}]").Load(Row(6, "{{mesh: Cube}}"));
  game.Find("Box0")->SetPosition({0, 0, -5});
  game.Find("Box1")->SetActive(false);
  game.Find("Box2")->SetLayer(Layers::Find("UI"));
  game.Find<Renderer>("Box3")->SetShadowCasting(ShadowCasting::ShadowsOnly);
  game.Find("Box4")->Destroy();
  game.Step();
  EXPECT_EQ(MeasureFrame().Triangles, 2 * 12);

  // The box stays at z = -5, but its bounds now reach z = 3, and culling goes by the bounds.
  game.Find<Renderer>("Box0")->SetLocalBounds({{}, Vector3(8)});
  EXPECT_EQ(MeasureFrame().Triangles, 2 * 24);
}

TEST(DrawCost, ShadowsAreDrawnOnceForBothEyesAndPerFaceOnlyWhereACasterIs) {
  TestGame game;
  game.Load(PlainCamera).Load(Row(3, "{{mesh: Cube}}")).Load("[{components: [{Light: {shadows: true}}]}]");
  // One merged call per eye, and one for the single shadow face that looks along +z; the box moved
  // behind the light adds the opposite face.
  EXPECT_EQ(MeasureFrame().DrawCalls, 2 + 1);
  game.Find("Box0")->SetPosition({0, 0, -5});
  EXPECT_EQ(MeasureFrame().DrawCalls, 2 + 2);
}

TEST(DrawCost, ASteadyFrameAllocatesNothing) {
  TestGame game;
  game.Load(Row(20, "{{mesh: Sphere, properties: {{_Smoothness: {0}}}}}")).Load(R"(
- components:
    - Camera
    - PostProcessLayer
    - QVAdditionalCameraData: {m_EnableMirror: true, m_EnableOverlay: true, m_EnableScreenFade: true, m_ScreenFadeColor: [0, 0, 0, 0.5]}
- components: [{Camera: {target: {width: 64, height: 64}}}, {Light: {shadows: true}}]
- position: [0, 0, 2]
  components: [LineRenderer, {SkinnedMeshRenderer: {mesh: Cube}}, {ParticleSystem: {main: {rate: 500, maxParticles: 50}}}]
)");
  const auto box = game.Find<Renderer>("Box0");
  PropertyBlock block;
  const auto frame = [&] {
    game.Step();
    block.Clear();
    block.SetFloat("_VisibleRange", static_cast<float>(Time::Now()));
    box->SetPropertyBlock(block);
    MeasureFrame();
  };
  // The first frame has to allocate, which proves that the counter counts; the twenty after it let
  // buffers grow to their final size.
  EXPECT_GT(CountAllocations(frame), 0);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(CountAllocations([&] {
              for (int i = 0; i < 200; ++i) frame();
            }),
            0);
}

}  // namespace
}  // namespace engine

/*
 * Checks how shaders are read, compiled, kept and let go, and what some of them draw. Compiled
 * programs are counted on the headless GPU, which outlives a single game, so the counts depend on
 * each game dropping its programs when it ends. The last tests feed properties to a shader and
 * look at the pixels.
 */
#include "engine/render/mesh_renderer.h"
#include "stage.h"
#include "support/folders.h"

namespace engine {
namespace {

using namespace test;

TEST(Shaders, AMistakeIsReportedOnceAtItsOwnFileAndLine) {
  TestGame game;
  const TemporaryFolder folder;
  folder.Write("Fine.glsl", "// One line.\n// Another.\n");
  const ShaderSource source(
      folder.Write("Broken.glsl", "#include \"Fine.glsl\"\nvoid main() {\n  nonsense;\n}\n"));
  const auto mesh = std::make_shared<Mesh>();
  // The second draw meets the same broken source and must add no report.
  for (int i = 0; i < 2; ++i) HeadlessGpu().Draw({*mesh, {}, source, 0, {}, {}, {}});
  EXPECT_EQ(game.Log().Take("Broken.glsl:3:"), 1);
  EXPECT_THROW(ShaderSource(folder.Write("Lost.glsl", "#include \"Absent.glsl\"\n")), std::runtime_error);
}

TEST(Shaders, EveryStockMaterialCompilesAndLeavesAMark) {
  for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/Materials")) {
    const std::string name = file.path().stem().string();
    if (name.starts_with("Text") || name.starts_with("Image"))
      continue;  // they need their components' meshes
    SCOPED_TRACE(name);
    TestGame game;
    game.Load(
        "[{components: [{Camera: {background: [0, 0, 0.5]}}, {QVAdditionalCameraData: {m_EnableOverlay: "
        "true}}]}]");
    // Read from a picture without the sample, so the comparison below need not reproduce any
    // encoding. The blue background lets black materials leave a mark too.
    const Color background = Snap("background").Pixel(0, 0);
    game.Load("[{name: Sample, position: [0, 0, 1], components: [MeshRenderer: Quad]}]");
    const auto sample = game.Find<Renderer>("Sample");
    sample->SetMaterial(Load<Material>("Materials/" + name));
    // A range of 0 hides a burning surface altogether, as the burning test shows.
    sample->EditPropertyBlock().SetFloat("_VisibleRange", 1);
    sample->EditPropertyBlock().SetVector("_CustomData2", Vector4(0, 0, 0, 1.5f));
    EXPECT_GT(Snap("material_" + name).ShareOf([&](Color color) { return color != background; }), 0);
  }
}

TEST(Shaders, AWarmUpCompilesWhatIsOutOfViewOrSwitchedOff) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- position: [0, 0, -2]
  components: [{MeshRenderer: {mesh: Cube, properties: {_Smoothness: 1}}}]
- name: Hidden
  active: false
  position: [0, 0, 2]
  components: [{MeshRenderer: {mesh: Cube, properties: {_ClipTreshold: 0}}}]
)");
  Global<Graphics>().WarmUp();
  DrawAsWindow(32, 32);
  // One cube is behind the camera and one inactive, and each sets a different property, so each
  // needs a program of its own.
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 2);
  EXPECT_EQ(Global<Graphics>().Stats().DrawCalls, 0) << "the picture itself shows neither";

  game.Find("Hidden")->SetActive(true);
  // Each turn brings one of the cubes into view, and the count staying at 2 shows that neither had
  // to compile now.
  for (const float yaw : {0.0f, 180.0f}) {
    game.Find("Camera")->SetEulerAngles({0, yaw, 0});
    DrawAsWindow(32, 32);
    EXPECT_EQ(Global<Graphics>().Stats().DrawCalls, 1);
  }
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 2);

  game.Find("Hidden")->Destroy();
  game.Step();
  Global<Graphics>().WarmUp();
  DrawAsWindow(32, 32);
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 1) << "what nothing needs any more is let go";

  // A picture honours a warm-up too, and the next game starts with nothing of this one's.
  game.Find("Camera")->SetEulerAngles({0, 0, 0});
  game.Load(R"([{name: Clipped, position: [0, 0, 2],
                 components: [{MeshRenderer: {mesh: Cube, properties: {_ClipTreshold: 0}}}]}])");
  Snap("warm_up_before");
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 2);
  game.Find("Clipped")->Destroy();
  game.Step();
  Global<Graphics>().WarmUp();
  Snap("warm_up_after");
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 1);
}

TEST(Shaders, AGameThatEndsLetsGoOfItsShaders) {
  {
    TestGame game;
    game.Load(PlainCamera).Load("[{position: [0, 0, 2], components: [{MeshRenderer: Cube}]}]");
    DrawAsWindow(32, 32);
    EXPECT_GT(HeadlessGpu().ProgramCount(), 0);
  }
  // The game is destroyed at the brace above, and its programs must go with it.
  EXPECT_EQ(HeadlessGpu().ProgramCount(), 0);
}

TEST(Shaders, BurningEatsMoreOfASurfaceAsItsRangeFalls) {
  TestGame game;
  // At half a unit the quad fills the picture, so a share of 1 can be reached.
  game.Load(PlainCamera).Load("[{name: Prey, position: [0, 0, 0.5], components: [MeshRenderer: Quad]}]");
  const auto left_at = [&](float range) {
    game.Find<Renderer>("Prey")->EditPropertyBlock().SetFloat("_VisibleRange", range);
    return Snap("burning").ShareOf([](Color color) { return color != Black; });
  };
  EXPECT_EQ(left_at(1), 1);
  EXPECT_EQ(left_at(0), 0);
  // The pattern decides how much is left, so the bounds are wide, from 0.3 to 0.8.
  EXPECT_NEAR(left_at(0.5f), 0.55f, 0.25f);
}

TEST(Shaders, ASurfaceShowsOnlyTheSpotsOfTheSlotsThatItLists) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- position: [0, 0, 2]
  scale: 3
  components: [{MeshRenderer: {mesh: Quad, properties: {_ProjectorIndices: [28, 3], _ProjectorCount: 1}}}]
)");
  // Slots 28 and 3 both get a matrix, but a count of 1 lets the surface use only the first index,
  // 28, whose spot lies at x = -0.5.
  std::array<Matrix4, 29> matrices;
  std::array<Vector4, 29> colors, normals;
  normals.fill({0, 0, -1, 0});
  colors.fill({1, 0, 0, 1});
  matrices[28] = ViewMatrix({{-0.5f, 0, 2}});
  matrices[3] = ViewMatrix({{0.5f, 0, 2}});
  PropertyBlock& globals = Global<Graphics>().Globals();
  globals.SetMatrices("_ProjectorMatrices", matrices);
  globals.SetVectors("_ProjectorColors", colors);
  globals.SetVectors("_ProjectorDirections", normals);
  globals.SetVectors("_ProjectorStartVectors", normals);

  const Picture picture = Snap("spots");
  EXPECT_GT(picture.At({-0.5f, 0, 2}).R, picture.At({-0.5f, 0, 2}).G + 0.5f);
  // Slot 3 would light this point; it must look like the far corner, where no spot falls.
  EXPECT_TRUE(LooksLike(picture.At({0.5f, 0, 2}), picture.At({1.2f, 1.2f, 2})));
}

}  // namespace
}  // namespace engine

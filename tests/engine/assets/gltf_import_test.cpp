/*
 * Checks the glTF importer against three sources: a small handmade model, a real model with random
 * damage, and a file written by a modelling tool. The handmade text is patched with one
 * replacement at a time to provoke a particular complaint, while its buffer and image are written
 * beside it afresh. A refused import returns null and logs one error, and an accepted one must
 * hold data that is consistent and mirrored into the engine's axes.
 */
#include "engine/assets/gltf_import.h"

#include <fstream>
#include <random>

#include "support/captured_log.h"
#include "support/folders.h"
#include "support/matchers.h"

namespace engine {
namespace {

using namespace test;

/// A skinned, morphing, animated triangle strip. Its buffer is `SampleBytes()`.
constexpr std::string_view Sample = R"({
"asset": {"version": "2.0"},
"scenes": [{"nodes": [2, 0]}],
"nodes": [
  {"name": "Skin", "mesh": 0, "skin": 0},
  {"name": "Arm/Bone", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678]},
  {"matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 5,0,0,1], "children": [1]}],
"skins": [{"joints": [1]}],
"meshes": [{"extras": {"targetNames": ["Puff"]}, "primitives": [{"mode": 5, "material": 0,
  "attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "targets": [{"POSITION": 3}]}]}],
"materials": [{"alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
"textures": [{"source": 0}],
"images": [{"uri": "dot.pgm"}],
"animations": [{"samplers": [{"input": 4, "output": 5}],
  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
"accessors": [
  {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
  {"bufferView": 1, "componentType": 5121, "count": 4, "type": "VEC4"},
  {"bufferView": 1, "byteOffset": 4, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
  {"componentType": 5126, "count": 4, "type": "VEC3", "sparse": {"count": 1,
    "indices": {"bufferView": 1, "byteOffset": 1, "componentType": 5121}, "values": {"bufferView": 0, "byteOffset": 12}}},
  {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 32, "byteStride": 8}],
"buffers": [{"uri": "data.bin", "byteLength": 80}]})";

// The first 48 bytes are four corners of three floats. Four records of 8 bytes follow, with four
// joint numbers and then four weights, which matches the stride in the sample. Other accessors
// reuse these bytes: the animation's times are the floats at bytes 8 and 12, 0 and 1, and its
// values are the first two corners.
std::string SampleBytes() {
  const std::array<float, 12> corners{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  std::string bytes(reinterpret_cast<const char*>(corners.data()), sizeof corners);
  // Joint 3 does not exist in the one-joint skin but has weight 0. The 3 also serves as the sparse
  // index that picks the last corner.
  for (int i = 0; i < 4; ++i) bytes.append({0, 3, 0, 0, 100, 0, 0, 0});  // joints, then weights
  return bytes;
}

class GltfImport : public testing::Test {
 protected:
  // Replaces the first occurrence of a piece of the sample, which must be present, or the
  // replacement throws. With both arguments empty it replaces nothing at position 0, and the
  // sample stays whole.
  std::shared_ptr<const Model> Import(std::string_view from = "", std::string_view to = "") {
    std::string text(Sample);
    text.replace(text.find(from), from.size(), to);
    Folder.Write("data.bin", SampleBytes());
    Folder.Write("dot.pgm", "P5 1 1 255\nA");
    return ImportGltf(Folder.Write("sample.gltf", text));
  }

  TemporaryFolder Folder;
  CapturedLog Log;
};

TEST_F(GltfImport, MirrorsEverythingAlikeAndKeepsTheFrontFacesOutwards) {
  const auto model = Import();
  ASSERT_TRUE(model);
  ASSERT_EQ(model->Nodes.size(), 3u);
  // Nodes follow the scene's order, with children after their parent, so file node 2 comes first
  // and the bone second. A node without a name is called after its index in the file.
  EXPECT_EQ(model->Nodes[0].Name, "Node2");
  // Mirroring negates x, and the matrix is split into position and scale: 5 becomes -5, and the
  // scale of 2 keeps its sign.
  EXPECT_THAT(model->Nodes[0].Position, IsNear({-5, 0, 0}));
  EXPECT_THAT(model->Nodes[0].Scale, IsNear({2, 2, 2}));
  const ModelNode& bone = model->Nodes[1];
  // A slash separates names in object paths, so it may not remain within one.
  EXPECT_EQ(bone.Name, "Arm_Bone");
  EXPECT_EQ(bone.Parent, 0);
  EXPECT_THAT(bone.Position, IsNear({-1, 2, 3}));
  // Mirroring x also reverses turns about the vertical axis, so 90 degrees become -90.
  EXPECT_THAT(bone.Rotation, IsTurnedAs(Euler(0, -90, 0)));
  EXPECT_THAT(model->Skins[0].Joints, testing::ElementsAre(1));
  EXPECT_THAT(model->Animations[0].Channels[0].Values, testing::ElementsAre(0, 0, 0, -1, 0, 0));

  const MeshData& mesh = *model->Meshes[0];
  // A strip of four corners makes two triangles, hence six indices.
  ASSERT_EQ(mesh.Indices.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_THAT(mesh.Normals[i], IsNear(Axis::Forward));
    // The stored weight is 100 / 255, and it is scaled up so that a vertex's weights add up to 1.
    EXPECT_EQ(mesh.Weights[i], Vector4(1, 0, 0, 0));
    EXPECT_THAT(mesh.Joints[i], testing::Each(0)) << "a joint without weight may be any number";
    const bool is_far_corner = Same(mesh.Positions[i], Vector3(-1, 1, 0));
    // The sparse morph target moves corner 3 alone, by the second corner's (1, 0, 0), which
    // mirroring turns to the left. The remaining corners have no offset.
    EXPECT_THAT(mesh.MorphTargets[0].Positions[i], IsNear(is_far_corner ? Axis::Left : Vector3()));
  }
  EXPECT_EQ(mesh.MorphTargets[0].Name, "Puff");
  EXPECT_EQ(model->Materials[0].AlphaMode, ModelMaterial::Blending::Blend);
  EXPECT_THAT(model->Images[model->Materials[0].BaseTexture.Image]->Pixels,
              testing::ElementsAre('A', 'A', 'A', 255));
}

TEST_F(GltfImport, ABrokenFileIsOneContentErrorThatSaysWhat) {
  // Deep nesting must end in an error rather than exhaust the stack of a recursive parser.
  const std::string deep = "\"asset\": " + std::string(100'000, '[');
  // An entry holds the text to find, its replacement and part of the complaint. Since the first
  // match is replaced, the pieces are long enough to hit the intended accessor. Moving the sparse
  // index to offset 4, for instance, reads a weight of 100 as a vertex number, and moving the
  // times to offset 12 reads 1 and then 0.
  const std::vector<std::array<std::string_view, 3>> faults{
      {R"("count": 4, "type": "VEC3")", R"("count": 5, "type": "VEC3")", "past the end of its buffer view"},
      {R"("byteOffset": 48)", R"("byteOffset": 64)", "past the end of its buffer"},
      {R"("count": 4, "type": "VEC3")", R"("count": 4, "type": "VEC2")", "wrong type"},
      {R"(5126, "count": 4, "type": "VEC3", "sparse")",
       R"(5126, "count": 4000000000, "type": "VEC3", "sparse")", "too long"},
      {R"("byteOffset": 1,)", R"("byteOffset": 4,)", "sparse index"},
      {R"("children": [1])", R"("children": [2])", "in the scene twice"},
      {R"("mesh": 0)", R"("mesh": 7)", "mesh 7 does not exist"},
      {R"("mode": 5)", R"("mode": 4, "indices": 0)", "wrong type"},
      {R"("joints": [1])", R"("joints": [])", "joint that its skin lacks"},
      {R"("byteOffset": 8,)", R"("byteOffset": 12,)", "out of order"},
      {R"("output": 5)", R"("output": 0)", "differ in number"},
      {R"("uri": "dot.pgm")", R"("uri": "data.bin")", "unreadable"},
      {R"("scenes")", R"("extensionsRequired": ["KHR_draco_mesh_compression"], "scenes")", "not supported"},
      {R"("asset": )", deep, "nested too deeply"},
      {"data.bin", "absent.bin", "sample.gltf"},
  };
  for (const auto& [from, to, complaint] : faults) {
    EXPECT_FALSE(Import(from, to)) << complaint;
    EXPECT_EQ(Log.Take(complaint), 1) << complaint;
  }
}

TEST_F(GltfImport, SurvivesRandomDamageToARealModel) {
  std::ifstream file(BuildFolder() / "media/Models/Switch.glb", std::ios::binary);
  const std::string whole(std::istreambuf_iterator<char>(file), {});
  ASSERT_TRUE(ImportGltf(Folder.Write("whole.glb", whole)));
  // Collects the places worth damaging: the first 20 bytes, which are the file header and the
  // first chunk's header, and the digits of the JSON before the binary chunk. Changing numbers
  // keeps most texts parseable, so the damage gets past the parser.
  std::vector<size_t> digits;
  for (size_t i = 0; i < whole.find("BIN"); ++i) {
    // The cast matters, because isdigit is undefined for negative characters.
    if (i < 20 || std::isdigit(static_cast<uint8_t>(whole[i]))) digits.push_back(i);
  }

  // A fixed seed makes the damage the same on each run, so a failure can be repeated.
  std::mt19937 random(7);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = whole;
    for (int i = 0; i < 2; ++i) damaged[digits[random() % digits.size()]] = "0123456789-"[random() % 11];
    // One round in ten also cuts the file at a random length, always shorter than the whole.
    if (round % 10 == 0) damaged.resize(random() % damaged.size());
    const auto model = ImportGltf(Folder.Write("damaged.glb", damaged));
    refused += !model;
    EXPECT_EQ(Log.Take("damaged.glb"), model ? 0 : 1);
    if (!model) continue;
    for (const auto& mesh : model->Meshes) {
      // A damaged model may be accepted, but then its indices must stay within the vertices.
      EXPECT_TRUE(
          std::ranges::all_of(mesh->Indices, [&](uint32_t index) { return index < mesh->Normals.size(); }));
    }
  }
  // Guards the test itself: if hardly any round were refused, the damage would not be reaching the
  // importer's checks.
  EXPECT_GT(refused, 100);
}

/// What a modelling tool writes differs from our own files: split vertices, three bones in reverse order,
/// every channel sampled on every frame, an unnamed root and the skin's owner beside its bones.
TEST(GltfImportOfToolOutput, KeepsTheBonesSkinShapeKeyMaterialAndAction) {
  CapturedLog log;
  const auto model = ImportGltf(SourceFolder() / "tests/engine/assets/modelling_tool/sway.gltf");
  ASSERT_TRUE(model);
  const auto node = [&](std::string_view name) {
    const auto found = std::ranges::find(model->Nodes, name, &ModelNode::Name);
    return found == model->Nodes.end() ? -1 : static_cast<int32_t>(found - model->Nodes.begin());
  };
  const int32_t rig = node("Rig"), lower = node("Lower"), middle = node("Middle"), upper = node("Upper");
  // A missing node comes back as -1, which must stop the test before it is used as an index below.
  ASSERT_THAT((std::array{rig, lower, middle, upper}), testing::Each(testing::Ge(0)));
  EXPECT_EQ(model->Nodes[lower].Parent, rig);
  EXPECT_EQ(model->Nodes[middle].Parent, lower);
  EXPECT_EQ(model->Nodes[upper].Parent, middle);
  EXPECT_THAT(model->Nodes[upper].Position, IsNear({0, 0.4f, 0}));

  const ModelNode& tube = model->Nodes[node("Tube")];
  ASSERT_GE(tube.Skin, 0);
  // The order matters, since the vertices' joint numbers are positions in this list.
  EXPECT_THAT(model->Skins[tube.Skin].Joints, testing::ElementsAre(lower, middle, upper));
  const MeshData& mesh = *model->Meshes[tube.Mesh];
  ASSERT_EQ(mesh.Weights.size(), mesh.Positions.size());
  for (size_t i = 0; i < mesh.Positions.size(); ++i) {
    EXPECT_NEAR(mesh.Weights[i].x + mesh.Weights[i].y + mesh.Weights[i].z + mesh.Weights[i].w, 1, 1e-3f);
    EXPECT_THAT(mesh.Joints[i], testing::Each(testing::Lt(3)));
    EXPECT_THAT(mesh.Positions[i].y, testing::AllOf(testing::Ge(-1e-4f), testing::Le(1.2f + 1e-4f)));
  }
  ASSERT_EQ(mesh.MorphTargets.size(), 1u);
  EXPECT_EQ(mesh.MorphTargets[0].Name, "Bulge");
  EXPECT_TRUE(
      std::ranges::any_of(mesh.MorphTargets[0].Positions, [](Vector3 v) { return glm::length(v) > 0.04f; }));
  ASSERT_EQ(mesh.SubMeshes.size(), 1u);
  const ModelMaterial& clay = model->Materials.at(mesh.SubMeshes[0].Material);
  EXPECT_EQ(clay.Name, "Clay");
  EXPECT_NEAR(clay.BaseColor.r, 0.8f, 1e-4f);
  EXPECT_TRUE(clay.DoubleSided);

  ASSERT_EQ(model->Animations.size(), 1u);
  const ModelAnimation& sway = model->Animations[0];
  EXPECT_EQ(sway.Name, "Sway");
  // There are 25 keys at 24 frames a second, and the first belongs to frame 1, so the last one
  // lies at 25 / 24 s.
  EXPECT_NEAR(sway.Duration, 25 / 24.0f, 1e-3f);
  const auto turn = std::ranges::find_if(sway.Channels, [&](const ModelChannel& channel) {
    return channel.Node == middle && channel.Target == ModelChannel::Property::Rotation;
  });
  ASSERT_NE(turn, sway.Channels.end());
  ASSERT_EQ(turn->Times.size(), 25u);
  // Frame 13 bends the bone by 0.5 rad towards the tool's forward axis, which stays forward here.
  const float* peak = &turn->Values[12 * 4];
  // The channel stores x, y, z, w, while the constructor takes w first.
  const Quaternion bend(peak[3], peak[0], peak[1], peak[2]);
  EXPECT_THAT(bend * Axis::Up, IsNear({0, std::cos(0.5f), std::sin(0.5f)}, 1e-3f));
  EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine

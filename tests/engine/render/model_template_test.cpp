/*
 * Writes a small glTF model to a temporary folder, places it as a template, copies it and checks
 * the picture, the number of draw calls and that its mesh is shared. Parts of the copy are
 * changed, and the original is expected to stay as it was.
 */
#include "engine/render/model_template.h"

#include "engine/render/mesh_renderer.h"
#include "stage.h"
#include "support/folders.h"

namespace engine {
namespace {

using namespace test;

// One triangle that faces +z, shown by two rigid nodes and by a skinned one whose bone has a colon in its
// name.
constexpr std::string_view Gltf = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2, 3]}], "extensionsUsed": ["KHR_materials_unlit"],
  "nodes": [{"name": "A", "mesh": 0, "translation": [2, 0, 0]}, {"name": "B", "mesh": 0, "translation": [2, -2, 0]},
            {"name": "Skin", "mesh": 1, "skin": 0}, {"name": "rig:Hips"}],
  "skins": [{"joints": [3]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}},
                {"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 0.5]}, "alphaMode": "BLEND",
                 "extensions": {"KHR_materials_unlit": {}}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
             {"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}, "material": 1}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                {"bufferView": 0, "byteOffset": 84, "componentType": 5121, "count": 3, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 96}], "buffers": [{"uri": "Kite.bin", "byteLength": 96}]
})";
// The accessors cut these 96 bytes into nine floats of positions, twelve of weights and, from byte
// 84, joint numbers read as bytes. The three floats left out are zero, so each vertex hangs on the
// first joint.
constexpr float Numbers[24] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

TEST(ModelTemplate, IsPlacedWithItsMaterialsAndEachCopyFollowsItsOwnBones) {
  const TemporaryFolder folder;
  folder.Write("Kite.gltf", Gltf);
  folder.Write("Kite.bin", {reinterpret_cast<const char*>(Numbers), sizeof Numbers});
  TestGame game(1, folder.Path());
  game.Load(PlainCamera).Load(R"(
- {name: First, template: Kite.gltf, position: [0, 0, 6], rotation: [0, 180, 0]}
- {name: Part, position: [0, 0, -9], components: [MeshRenderer: {mesh: "Kite.gltf#A", material: "Kite.gltf#Paint"}]}
)");
  Object& second = game.Find("First")->Copy();
  second.Find("A")->SetActive(false);
  second.Find("rig:Hips")->SetPosition({-2, 0, 6});

  const Picture picture = Snap("model");
  const Color half_green{0, LinearToSrgb(0.5f), 0};
  // A stands at x = 2 in the file; loading mirrors x and the half turn mirrors it back, so 2.3 is
  // inside its triangle. Only the original still shows it.
  EXPECT_TRUE(LooksLike(picture.At({2.3f, 0.3f, 6}), Red));
  EXPECT_TRUE(LooksLike(picture.At({0.3f, 0.3f, 6}), half_green));
  EXPECT_TRUE(LooksLike(picture.At({-1.7f, 0.3f, 6}), half_green));
  // The rigid triangles share one call and each skinned copy needs its own; Part is behind the
  // camera.
  EXPECT_EQ(Global<Graphics>().Stats().DrawCalls, 3);
  // Two nodes name the same mesh, and both ways to reach it must give one object.
  EXPECT_EQ(game.Find<MeshRenderer>("Part")->GetMesh(), game.Find<MeshRenderer>("First/B")->GetMesh());
}

}  // namespace
}  // namespace engine

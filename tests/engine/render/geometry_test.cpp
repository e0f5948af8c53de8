/*
 * Checks the winding of the built-in shapes, the storage of property blocks, skinned vertices and
 * particles. The Skinning fixture builds a three-vertex mesh with two bones; its tests move bones
 * or morphs and then read positions, bounds or pixels, so a stale value from an earlier read would
 * show.
 */
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "stage.h"

namespace engine {
namespace {

using namespace test;

TEST(Primitives, WindTheWayTheirNormalsPoint) {
  for (const auto& [name, value] : Enumerators<Primitive>()) {
    const MeshData& mesh = GetPrimitive(static_cast<Primitive>(value))->Data();
    ASSERT_FALSE(mesh.Indices.empty()) << name;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh.Positions[mesh.Indices[i + n]]; };
      const Vector3 face = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
      // The normal may lean from its face by up to 37 degrees, since curved shapes can have smooth
      // normals.
      ASSERT_GT(Dot(face, mesh.Normals[mesh.Indices[i]]), 0.8f) << name << " triangle " << i / 3;
    }
  }
}

TEST(PropertyBlock, AValueThatChangesSizeLeavesTheOthersIntact) {
  PropertyBlock block;
  // The first value shrinks from 29 floats to 2 and is then removed, while the later two must read
  // the same; a removed name reads as 0.
  block.SetFloats("_Slots", std::vector<float>(29, 1));
  block.SetColor("_Color", Green);
  block.SetFloats("_Slots", std::array{4.0f, 7.0f});
  block.SetFloat("_Count", 2);
  EXPECT_THAT(block.GetFloats("_Slots"), testing::ElementsAre(4, 7));
  block.Remove("_Slots");
  EXPECT_EQ(block.GetColor("_Color"), Green);
  EXPECT_EQ(block.GetFloat("_Count"), 2);
  EXPECT_EQ(block.GetFloat("_Slots"), 0);
}

/// A triangle whose top hangs on a bone at y = 1, whose right corner half does, and whose top a morph pushes
/// along z.
class Skinning : public testing::Test {
 protected:
  Skinning() {
    Game.Load(PlainCamera).Load(R"(
- name: Body
  position: [0, 0, -5]
  components: [{SkinnedMeshRenderer: {bones: [., Tip], material: Materials/Unlit}}]
  children: [{name: Tip, position: [0, 1, 0]}]
)");
    const auto data = std::make_shared<MeshData>(MeshData{
        .Positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
        .Joints = {{0}, {1}, {0, 1}},
        .Weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}},
        .Indices = {0, 1, 2},
        .MorphTargets = {{.Positions = {{}, {0, 0, 2}, {}}}},
    });
    Skin = Game.Find<SkinnedMeshRenderer>("Body");
    // The second bind matrix undoes Tip's height of 1, so at rest the bones leave the vertices in
    // place.
    Skin->SetMesh(std::make_shared<Mesh>(data, std::vector{Matrix4(), Trs({0, -1, 0}, {}, Vector3(1))}));
  }

  TestGame Game;
  Ref<SkinnedMeshRenderer> Skin;
};

TEST_F(Skinning, MorphsComeBeforeBonesAndTheBoundsHoldBoth) {
  Game.Find("Tip")->SetLocalEulerAngles({0, 90, 0});
  Skin->SetMorphWeight(0, 0.5f);
  // The mesh has one morph target, so index 7 must do nothing.
  Skin->SetMorphWeight(7, 1);
  const auto positions = Skin->SkinnedPositions();
  EXPECT_TRUE(Same(positions[0], {0, 0, -5}));
  // The morph gives (0, 1, 1), the bind matrix (0, 0, 1), Tip's quarter turn (1, 0, 0) and its
  // position (1, 1, -5). The corner below averages (1, 0, -5) from Body and (0, 0, -6) from Tip.
  EXPECT_TRUE(Same(positions[1], {1, 1, -5}));
  EXPECT_TRUE(Same(positions[2], {0.5f, 0, -5.5f}));
  Bounds bounds = Skin->WorldBounds();
  // Rounding may put a point just outside bounds that it touches.
  bounds.Extents += 1e-4f;
  for (const Vector3& position : positions) EXPECT_TRUE(bounds.Contains(position));
}

// The joints' matrices are kept between draws, so each read must see what moved since the last.
TEST_F(Skinning, FollowsEveryMoveAndChangeOfBonesBetweenReads) {
  EXPECT_TRUE(Same(Skin->SkinnedPositions()[1], {0, 1, -5}));
  Game.Find("Body")->SetPosition({0, 0, -6});
  EXPECT_TRUE(Same(Skin->SkinnedPositions()[1], {0, 1, -6}));
  Game.Find("Tip")->SetLocalPosition({0, 2, 0});
  EXPECT_TRUE(Same(Skin->SkinnedPositions()[1], {0, 2, -6}));
  EXPECT_NEAR(Skin->WorldBounds().Max().y, 2, 1e-5f);

  Object& other = Object::Create("Other");
  other.SetPosition({3, 0, 0});
  Skin->SetBones({Ref<Object>(Skin->Owner()), Ref<Object>(other)});
  EXPECT_TRUE(Same(Skin->SkinnedPositions()[1], {3, 0, 0}));
}

TEST_F(Skinning, IsCulledByWhereItsVerticesAreAndSurvivesALostBone) {
  EXPECT_EQ(MeasureFrame().Triangles, 0);
  // Body stays behind the camera, but the top vertex follows Tip into view: one triangle for each
  // eye.
  Game.Find("Tip")->SetPosition({0, 0, 5});
  EXPECT_EQ(MeasureFrame().Triangles, 2);
  Game.Find("Tip")->Destroy();
  Game.Step();
  EXPECT_TRUE(Same(Skin->SkinnedPositions()[1], {0, 1, -5}));

  // These count as world positions: taken in Body's space they would lie at z = -2, behind the
  // camera.
  Skin->SetSimulatedPositions(std::array<Vector3, 3>{{{-1, -1, 3}, {0, 1, 3}, {1, -1, 3}}});
  EXPECT_TRUE(LooksLike(Snap("simulated").At(0.5f, 0.5f), White));
}

TEST(Particles, StayUnderTheMaximumInsideTheirShapeAndStandStillInAPause) {
  TestGame game;
  game.Load(R"(
- name: Dust
  position: [1, 0, 0]
  rotation: [0, 90, 0]
  components: [{ParticleSystem: {main: {rate: 200, maxParticles: 30, speed: 0}, shape: {radius: 0.1, length: 3}}}]
)");
  const auto dust = game.Find<ParticleSystem>("Dust");
  game.Run(1s);
  ASSERT_EQ(dust->Particles().size(), 30u);
  for (const Particle& particle : dust->Particles()) {
    // The quarter turn lays the shape's length of 3 along x, from 1 to 4; the extents add a margin
    // of 0.001.
    EXPECT_TRUE((Bounds{{2.5f, 0, 0}, {1.501f, 0.101f, 0.101f}}).Contains(particle.Position));
  }
  game.Pause();
  game.Run(5s);
  EXPECT_EQ(dust->Particles().size(), 30u);
}

TEST(Particles, ABurstShowsAndIsStoppedOnlyOnceItsLastParticleHasDied) {
  TestGame game;
  game.Load(PlainCamera).Load(R"(
- name: Sparks
  position: [0, 0, 2]
  components: [{ParticleSystem: {main: {loop: false, duration: 0.1, rate: 0, burst: 5, lifetime: 1, speed: 0, startSize: 0.5}}}]
)");
  const auto sparks = game.Find<ParticleSystem>("Sparks");
  EXPECT_FALSE(sparks->IsStopped());
  // Emission ends after 0.1 s, but the particles live for 1 s, so the system counts as stopped
  // only at the 1.1 s reached below.
  game.Run(0.3s);
  EXPECT_FALSE(sparks->IsEmitting());
  EXPECT_FALSE(sparks->IsStopped());
  EXPECT_GT(Brightness(Snap("sparks").At(0.5f, 0.5f)), 0.9f);
  game.Run(0.8s);
  EXPECT_TRUE(sparks->IsStopped());
}

}  // namespace
}  // namespace engine

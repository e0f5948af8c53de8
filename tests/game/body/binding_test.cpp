#include "engine/animation/parent_constraint.h"
#include "engine/physics/joint.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/binding/cloth_helper.h"
#include "game/frame/vr/vr_manager.h"
#include "support/boot.h"
#include "support/stand_in_character.h"
#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Cape has bones, a root bone and a cloth with a collider to lend. Hair has a renderer but no
// cloth, and the difference leads to one of the expected complaints.
constexpr std::string_view Partner = R"(
- name: Her
  components: [StandInCharacter: Partner, MeshRoot, SkeletonRoot]
  children:
    - {name: Spine, components: [CapsuleCollider]}
    - {name: Cape, components: [SkinnedMeshRenderer: {bones: [../Spine], rootBone: ../Spine}, Cloth: {capsuleColliders: [../Spine]}]}
    - {name: Hair, components: [SkinnedMeshRenderer]}
)";

// Four cases in one scene: Cape finds a full namesake, Hair finds one without Cloth, Tail finds
// none, and Coat asks for a character that is absent. Only Hair and Tail may complain; a missing
// character is passed over in silence.
TEST(SkinnedMeshBinder, BorrowsTheBonesAndClothCollidersOfItsNamesake) {
  TestGame game;
  game.Register<StandInCharacter>().Load(Partner).Load(R"(
- name: Loose
  children:
    - {name: Cape, components: [SkinnedMeshRenderer, Cloth, SkinnedMeshBinder: {_ReferenceType: Partner}]}
    - {name: Hair, components: [SkinnedMeshRenderer, Cloth, SkinnedMeshBinder: {_ReferenceType: Partner}]}
    - {name: Tail, components: [SkinnedMeshRenderer, SkinnedMeshBinder: {_ReferenceType: Partner}]}
    - {name: Coat, components: [SkinnedMeshRenderer, SkinnedMeshBinder: {_ReferenceType: Player}]}
)");
  game.Step();
  const auto cape = game.Find<SkinnedMeshRenderer>("Loose/Cape");
  EXPECT_THAT(cape->Bones(), ElementsAre(game.Find("Spine")));
  EXPECT_EQ(cape->RootBone(), game.Find("Spine"));
  EXPECT_EQ(game.Find<Cloth>("Loose/Cape")->CapsuleColliders().size(), 1u);
  EXPECT_THAT(game.Log().Complaints(),
              ElementsAre("HairはClothを持っていないため、バインドが出来ません",
                          "Tailと同じ名前のSkinnedMeshRendererが参照対象に見つかりませんでした"));
}

TEST(ParentConstraintHelper, TakesBonesOrTheCameraAndLeavesTheSourcesForAnAbsentCharacter) {
  TestGame game;
  StartFramework(game);
  game.Register<StandInCharacter>().Load(Partner);
  // Loads a follower named after the type, whose constraint starts with itself as the only source,
  // and returns the sources left after a step. Finding the follower itself in the result therefore
  // means that the helper changed nothing. Doubled braces are literal ones for Format.
  const auto sources_for = [&](std::string_view type) {
    game.Load(Format(R"(
- name: {0}Follower
  components:
    - ParentConstraint: {{sources: [{{source: .}}]}}
    - ParentConstraintHelper: {{_Target: ., _ReferenceType: {0}, _Sources: [{{BoneName: (camera), Weight: 1}}, {{BoneName: Spine, Weight: 0.5}}]}}
)",
                     type));
    game.Step();
    std::vector<std::pair<Ref<Object>, float>> sources;
    for (const auto& source : game.Find<ParentConstraint>(Format("{0}Follower", type))->Sources()) {
      sources.emplace_back(source.Source, source.Weight);
    }
    return sources;
  };
  // The case None takes the camera as its source, so the camera must exist before any follower is
  // loaded.
  ASSERT_TRUE(game.RunUntil([] { return game::VRManager::Instance()->CameraTransform() != nullptr; }));
  EXPECT_THAT(sources_for("Partner"), ElementsAre(std::pair(game.Find("Her/Spine"), 0.5f)));
  EXPECT_THAT(sources_for("None"),
              ElementsAre(std::pair(game::VRManager::Instance()->CameraTransform(), 1.0f)));
  EXPECT_THAT(sources_for("Player"), ElementsAre(testing::Key(testing::Truly(
                                         [](auto source) { return source->Name() == "PlayerFollower"; }))));
  // The camera is missed once, by Partner, and Spine once, by None. Player adds to neither count,
  // because without its character no bone is looked up.
  EXPECT_EQ(game.Log().Count("[ParentConstraintHelper] Bone[(camera)]が見つかりません"), 1);
  EXPECT_EQ(game.Log().Count("[ParentConstraintHelper] Bone[Spine]が見つかりません"), 1);
}

TEST(ClothHelper, WritesToTheClothOnlyWhenItsOwnValueChanges) {
  TestGame game;
  game.Load(
      "- {name: Cape, components: [SkinnedMeshRenderer, Cloth, ClothHelper: {ClothSolverFrequency: 5}]}");
  const auto cloth = game.Find<Cloth>("Cape");
  cloth->SetSolverFrequency(60);
  game.Step();
  // The helper's own value is still 5, so a 60 written straight to the cloth stays. The helper
  // writes again only once its own value becomes 30.
  EXPECT_EQ(cloth->SolverFrequency(), 60);
  game.Find<game::ClothHelper>("Cape")->SetClothSolverFrequency(30);
  game.Step();
  EXPECT_EQ(cloth->SolverFrequency(), 30);
}

TEST(PhysicsAnimSwitcher, StripsTheOtherHalfFromActiveObjectsOnly) {
  for (const bool keeps_physics : {true, false}) {
    TestGame game;
    game.Load(Format(R"(
- components: [PhysicsAnimSwitcher: {{_BehaviourType: {0}}}]
  children:
    - {{name: Link, components: [Animator, Rigidbody, RigidbodyHelper, BallJoint]}}
    - {{name: Spare, active: false, components: [Animator, Rigidbody]}}
)",
                     keeps_physics ? "Physics" : "Animation"));
    game.Step(3);
    // Link starts with four components. Physics removes the Animator and leaves three; Animation
    // removes the body, its helper and the joint and leaves one.
    EXPECT_EQ(game.Find("Link")->Components().size(), keeps_physics ? 3u : 1u);
    EXPECT_EQ(game.Find("Link")->GetComponent<Animator>() == nullptr, keeps_physics);
    // Inactive Spare keeps both its Animator and its Rigidbody in either mode.
    EXPECT_EQ(game.Find("Spare")->Components().size(), 2u);
  }
}

}  // namespace
}  // namespace test

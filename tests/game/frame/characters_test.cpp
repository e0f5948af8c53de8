/*
 * Checks how a character's parts are found by role, bones by name and mesh renderers by the name
 * they hold under their root. Each test writes a small hierarchy inline and then renames,
 * deactivates, removes or destroys parts of it, because the answers depend on what was there at
 * creation and what is there now.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/view/shader_properties.h"
#include "support/stand_in_character.h"
#include "support/test_game.h"

namespace test {
namespace {

using namespace game;
using Type = ReferenceResolver::Type;

TEST(ReferenceResolver, AnswersWithThePresentModelAndQuietlyWithNoneForTheAbsent) {
  TestGame game;
  game.Register<StandInCharacter>().Load(R"(
- name: Her
  components: [StandInCharacter: Partner]
  children:
    - {name: Old, components: [SkeletonRoot], children: [name: Neck]}
    - {name: New, components: [SkeletonRoot]}
)");
  EXPECT_EQ(ReferenceResolver::GetSceneObject(Type::Partner), game.Find("Her"));
  EXPECT_EQ(ReferenceResolver::GetLookTransform(Type::Partner), game.Find("Neck"));
  EXPECT_EQ(ReferenceResolver::GetSkeletonRoot(Type::Partner)->Name(), "Old");
  // Both children carry a SkeletonRoot, and Old is answered while it is active; switching it off
  // lets New take its place.
  game.Find("Old")->SetActive(false);
  EXPECT_EQ(ReferenceResolver::GetSkeletonRoot(Type::Partner)->Name(), "New");
  for (const Type type : {Type::None, Type::Player, Type{3}})
    EXPECT_FALSE(ReferenceResolver::GetTransform(type));

  game.Find("Her")->Destroy();
  game.Step();
  EXPECT_FALSE(ReferenceResolver::GetSkeletonRoot(Type::Partner));
  EXPECT_FALSE(ReferenceResolver::GetFootstep(Type::None));
  EXPECT_FALSE(ReferenceResolver::GetFootstep(Type::Player));
  // The list covers the whole test: of all the lookups that found nothing, just the footstep of
  // Player leaves a complaint, and None stays quiet.
  EXPECT_THAT(game.Log().Complaints(), testing::ElementsAre("PlayerにFootstepはありません"));
}

TEST(SkeletonRoot, PrefersItsCacheWhichKeepsTheNamesOfItsCreation) {
  TestGame game;
  game.Load(R"(
- name: Root
  components: [SkeletonRoot: {_InitialCacheBones: [Left/Hand, Right/Hand]}]
  children: [{name: Left, children: [name: Hand]}, {name: Right, children: [name: Hand]}]
)");
  const auto skeleton = game.Find<SkeletonRoot>("Root");
  const auto right_hand = game.Find("Root/Right/Hand");
  // After this, Left/Hand is the one object still named Hand. A search by present names would find
  // that one, so getting the right hand for "Hand" proves that the cache is asked first, and that
  // of two cached paths with the same last name the later one is answered.
  right_hand->SetName("Hook");
  EXPECT_EQ(skeleton->FindBone("Hand"), right_hand);
  EXPECT_EQ(skeleton->FindBone("Hook"), right_hand);
  EXPECT_EQ(skeleton->FindBone("Root"), game.Find("Root"));
  EXPECT_FALSE(skeleton->FindBone("hand"));
}

TEST(MeshRoot, KnowsWhatWasActiveAtItsCreationAndWhatIsAddedUnderAFreeName) {
  TestGame game;
  game.Load(R"(
- name: Model
  active: false
  components: [MeshRoot]
  children:
    - {name: Body, components: [SkinnedMeshRenderer]}
    - {name: Hat, components: [MeshRenderer]}
    - {name: Spare, active: false, components: [MeshRenderer]}
)");
  const auto root = game.Find<MeshRoot>("Model");
  const auto hat = game.Find<engine::MeshRenderer>("Hat"), spare = game.Find<engine::MeshRenderer>("Spare");
  // Model is still inactive, so its MeshRoot is not ready and refuses the renderer with a message.
  // Spare is therefore still unknown after the activation below, being inactive itself when the
  // root collects its renderers.
  root->AddMeshRenderer("Spare", spare);
  EXPECT_EQ(game.Log().Take("MeshRootの準備が出来ていません"), 1);
  root->Owner().SetActive(true);
  EXPECT_FALSE(root->ContainsMeshRenderer("Spare"));
  EXPECT_FALSE(root->ContainsMeshRenderer("Body"));

  // A name in use keeps its renderer, so this call changes nothing; the same call succeeds once
  // Hat has been removed.
  root->AddMeshRenderer("Hat", spare);
  EXPECT_EQ(root->FindMeshRenderer("Hat"), hat);
  root->RemoveMeshRenderer("Hat");
  root->AddMeshRenderer("Hat", spare);
  // Adding null must neither fail here nor disturb the property calls that follow.
  root->AddMeshRenderer("Gone", nullptr);

  const auto body = root->FindSkinnedMeshRenderer("Body");
  // This value is set past the root, so its absence afterwards shows that SetShaderProperties
  // replaces a block instead of adding to it.
  body->EditPropertyBlock().SetFloat("_Old", 1);
  root->SetShaderProperties({.FloatProperties = {{{"_Wet", 2}}}});
  EXPECT_FALSE(body->GetPropertyBlock().Has("_Old"));
  EXPECT_EQ(spare->GetPropertyBlock().GetFloat("_Wet"), 2);
  // The hat lost its place with its name and gets no properties, while spare gets them under the
  // name Hat.
  EXPECT_TRUE(hat->GetPropertyBlock().IsEmpty());
  root->ClearShaderProperties();
  EXPECT_TRUE(body->GetPropertyBlock().IsEmpty());
}

}  // namespace
}  // namespace test

/*
 * Checks a cloth ribbon that is pinned by painted distances, a prop that is attached to bones and
 * released, and a replacer that shows altered copies of meshes. Most tests build a Level from
 * three kinds of text (the actions of its machine, its objects and its variables), let it run and
 * then inspect parents, poses or renderers. Timelines are added through Cut. The tests that
 * involve the player's switch seat a player in a TestGame first and load their own objects
 * afterwards.
 */
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/util/portable_object.h"
#include "game/scripting/level.h"
#include "game/stage/props/mesh_replacer.h"
#include "game/stage/props/ribbon_controller.h"
#include "support/matchers.h"
#include "support/pointing.h"

namespace test {
namespace {

using engine::Format;
using engine::MeshRenderer;
using game::MeshReplacer;
using game::MeshRoot;

/// A square whose upper corners are painted with one value and its lower ones with another.
std::string Ribbon(float upper, float lower, std::string_view keys = "") {
  // Format turns doubled braces into single ones and fills only the numbered places. The text ends
  // in a comma so that more objects can follow it in the list.
  return Format(
      "{{name: Ribbon, components: [SkinnedMeshRenderer: {{mesh: Quad}}, Animator, "
      "Cloth: {{maxDistance: {{from: [0, 0.4, 0], to: [0, -0.4, 0], distances: [[0, {0}], [1, {1}]]}}}}, "
      "RibbonController: {{{2}}}]}},",
      upper, lower, keys);
}

// Counts the coefficients whose distance is exactly zero, which are the corners that the cloth may
// not move at all. Ribbon's square has four, two for each painted value.
int PinnedCorners(const Level& level) {
  const auto corners = level.Find<engine::Cloth>("Ribbon")->Coefficients();
  return static_cast<int>(std::ranges::count(corners, 0.0f, &engine::ClothCoefficient::MaxDistance));
}

TEST(RibbonController, PinsThePaintedValuesInsideItsWindowWithBothEnds) {
  // The controller has its default window here. The corners at 0.4 and 0.6 are all pinned, so both
  // ends belong to it, while 0.61 and 0.39 fall outside.
  EXPECT_EQ(PinnedCorners(Level("", Ribbon(0.4f, 0.6f))), 4);
  EXPECT_EQ(PinnedCorners(Level("", Ribbon(0.5f, 0.61f))), 2);
  // A painted 0 lies outside the window as well and must not come through as a pinned corner.
  EXPECT_EQ(PinnedCorners(Level("", Ribbon(0, 0.39f))), 0);
}

TEST(RibbonController, FollowsAnAnimatedWindowOnlyWhileConstrained) {
  Level level("",
              Ribbon(0.5f, 0.9f, "_UseCastShadowSwitch: true") + Cut(R"(playOnActivation: true, timeline: [
      AnimationTrack: {binding: ../Ribbon, clips: [clip: {length: 4, tracks: [
        {property: RibbonController.ConstraintRangeMax, interpolation: Step, keys: [[0, 0.6], [0.5, 1], [2, 0.7]]},
        {property: RibbonController.CastShadowSwitch, interpolation: Step, keys: [[0, 1], [0.5, 0]]}]}]},
      ControlRibbon: {at: 1.5, _RibbonController: ../Ribbon, _Unconstraint: true},
      ControlRibbon: {at: 3, _RibbonController: ../Ribbon}])"));
  level.Run(1s);
  // The upper end of the window went from 0.6 to 1 at 0.5 s, so 0.5 and 0.9 both lie inside. The
  // shadow switch fell to 0 at the same moment.
  EXPECT_EQ(PinnedCorners(level), 4);
  EXPECT_EQ(level.Find<engine::Renderer>("Ribbon")->GetShadowCasting(), engine::ShadowCasting::Off);
  level.Run(1.5s);
  // At 2.5 s the first ControlRibbon, placed at 1.5 s, has lifted the constraint, so the window no
  // longer pins anything, although 0.5 still lies inside it.
  EXPECT_EQ(PinnedCorners(level), 0);
  level.Run(1s);
  // At 3.5 s the second ControlRibbon has restored the constraint. The window has ended at 0.7
  // since the 2 s key, so the corners at 0.5 are pinned and those at 0.9 are free.
  EXPECT_EQ(PinnedCorners(level), 2);
}

// Lirra and Ghost both own a bone called Hand, but only Lirra stands in for a character, so the
// parent's path tells which lookup was used. Box is kinematic, which keeps gravity from moving it.
constexpr std::string_view Carriers = R"(
  {name: Lirra, components: [StandInCharacter: Partner, SkeletonRoot], children: [{name: Hand, position: [0, 1, 0]}]},
  {name: Ghost, components: [SkeletonRoot], children: [{name: Hand}]},
  {name: Hook}, {name: Shelf},
  {name: Box, position: [3, 0, 0], components: [Rigidbody: {isKinematic: true}, PortableObject: {_Rigidbody: .}]},)";

TEST(AttachPortableObjectPlayable, FindsItsPropAndItsBoneInEachWay) {
  // Pairs the keys of a playable with the path of the parent that Box should end up with. A
  // reference type outranks _AttachBone, and a resolver name outranks the reference type. In the
  // last three cases something asked for cannot be found, and Box stays under Logic; the given
  // bone does not serve as a fallback.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"_AttachObject: ../Box, _AttachBone: ../Hook", "Logic/Hook"},
      {"_AttachObject: ../Box, _AttachBone: ../Hook, _ReferenceType: Partner", "Logic/Lirra/Hand"},
      {"_ExtraPortableObject: ResolveAttachObject, _ReferenceType: Partner, _SkeletonRootResolverName: GHOST",
       "Logic/Ghost/Hand"},
      {"_AttachObject: ../Box, _AttachBone: ../Hook, _ReferenceType: Player", "Logic"},
      {"_AttachObject: ../Box, _AttachBone: ../Hook, _SkeletonRootResolverName: NOBODY", "Logic"},
      {"_AttachObject: ../Box, _AttachBone: ../Hook, _ExtraPortableObject: PlayerSwitch", "Logic"},
  };
  for (const auto& [keys, parent] : cases) {
    Level level(
        "PlayTimelineAction: {TimelineObject: Cut}",
        std::string(Carriers) +
            Cut(Format("references: {{GHOST: ../Ghost, ATTACH_OBJECT: ../Box}}, timeline: ["
                       "AttachPortableObjectPlayable: {{_IsAttach: true, _AttachBoneName: Hand, {0}}}]",
                       keys)));
    level.Step(3);
    EXPECT_EQ(level.Find("Box")->Parent()->Path(), parent) << keys;
  }
}

TEST(AttachPortableObjectPlayable, TakesTheSwitchFromThePlayerAndPutsItBack) {
  TestGame game;
  const engine::Object& prop = SeatPlayer(game)->SwitchPortableObject()->Owner();
  // Kept before anything is attached, because the release must bring the prop back to this very
  // parent.
  const engine::Object* const socket = prop.Parent();
  game.Load(R"(
- name: Tray
  position: [0, 1, 2]
  components:
    - PlayableDirector:
        playOnActivation: true
        timeline:
          - AttachPortableObjectPlayable: {_IsAttach: true, _ExtraPortableObject: PlayerSwitch, _AttachBone: ., _AttachOffsetPos: [0, 0.1, 0]}
          - AttachPortableObjectPlayable: {at: 1, _IsAttach: false, _ExtraPortableObject: PlayerSwitch, _WorldPositionStays: false})");
  game.Run(0.5s);
  // The tray's height of 1 plus the offset of 0.1.
  EXPECT_THAT(prop.Position(), IsNear({0, 1.1f, 2}));
  game.Run(1s);
  // The release at 1 s has run by now. With _WorldPositionStays off, the prop goes to its socket
  // instead of keeping the place it had on the tray.
  EXPECT_EQ(prop.Parent(), socket);
  EXPECT_LT(engine::Distance(prop.Position(), socket->Position()), 0.01f);
}

TEST(AttachPortableObject, ReleasesThePropWhereItIsWhenItsNameIsNoBone) {
  Level level(
      "AttachPortableObject: {PortableObject: Box, ReferenceType: Partner, BoneName: $Bone, OffsetPos: [0, "
      "0, 1], "
      "OffsetRot: [0, 90, 0], NewParentOnDetach: Shelf, RigidbodyOperationOnDetach: KinematicOn}",
      Carriers, "string Bone: Hand");
  const auto box = level.Find("Box");
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  // The first run finds the bone and attaches the box, which gives the second run something to
  // release.
  EXPECT_EQ(box->Parent()->Path(), "Logic/Lirra/Hand");

  level.Variable<std::string>("Bone") = "Tail";
  // Runs the state again, now with a bone name that Lirra's skeleton lacks. The action then
  // detaches the box and hands it to NewParentOnDetach.
  level.Fsm().SendEvent("AGAIN");
  level.Step();
  EXPECT_EQ(box->Parent()->Name(), "Shelf");
  // Hand is at height 1 and the offset adds 1 along z. The box keeps this place and its turn of 90
  // degrees when it changes over to Shelf.
  EXPECT_THAT(box->Position(), IsNear({0, 1, 1}));
  EXPECT_THAT(box->Rotation(), IsTurnedAs(engine::Euler(0, 90, 0)));
}

// Dress has a skinned renderer and the others plain ones, so that both kinds are looked up through
// a MeshRoot. Only Coat has a place of its own, which shows whether a copy takes over its
// original's position.
constexpr std::string_view Figures = R"(
  {name: Lirra, components: [StandInCharacter: Partner, MeshRoot], children: [
    {name: Dress, components: [SkinnedMeshRenderer: {mesh: Cone}]}, {name: Hat, components: [MeshRenderer: Cone]}]},
  {name: Sitter, components: [StandInCharacter: Player, MeshRoot], children: [
    {name: Coat, position: [1, 2, 3], components: [MeshRenderer: Cube]}, {name: Scarf, components: [MeshRenderer: Cube]}]},)";

std::string Replacer(std::string_view name, std::string_view orders) {
  return Format("{{name: {0}, components: [MeshReplacer: {{_ReplaceOrders: [{1}]}}]}},", name, orders);
}

TEST(MeshReplacer, DressesCopiesInSeveralRootsAndOneRevertLeavesNoTrace) {
  // The replacer is executed twice in a row, and the single Revert in the timeline must still undo
  // everything.
  Level level(
      "ExecuteMeshReplacerAction: {MeshReplacer: Costume}, ExecuteMeshReplacerAction: {MeshReplacer: "
      "Costume}",
      std::string(Figures) + Replacer("Costume", R"(
      {TargetType: Partner, TargetRendererNames: [Cape, Dress], Mesh: Sphere, Materials: [Materials/Glossy], LayerName: Prop},
      {InactiveOrder: {TargetRendererNames: [Hat]}},
      {TargetType: Player, TargetRendererNames: [Coat, Scarf], Materials: [Materials/Glass]})") +
          Cut("timeline: [ExecuteMeshReplacer: {_MeshReplacer: ../Costume, _ExecuteType: Revert}]"));
  // Done before the first step, so the replacer meets an original that is already inactive. Its
  // copy must be inactive too, and the revert must not wake it.
  level.Find("Scarf")->SetActive(false);
  level.Step();
  const auto lirra = level.Find<MeshRoot>("Lirra"), sitter = level.Find<MeshRoot>("Sitter");
  const auto dress = lirra->FindSkinnedMeshRenderer("Dress (copy)");
  const auto coat = sitter->FindMeshRenderer("Coat (copy)");
  // The lines below dereference both, so the test cannot go on without them.
  ASSERT_TRUE(dress && coat);
  EXPECT_NE(dress->GetMesh(), lirra->FindSkinnedMeshRenderer("Dress")->GetMesh());
  EXPECT_EQ(engine::Layers::Name(dress->Owner().Layer()), "Prop");
  // The order for Coat gives materials but no mesh, so the copy keeps the original's mesh.
  EXPECT_EQ(coat->GetMesh(), sitter->FindMeshRenderer("Coat")->GetMesh());
  EXPECT_EQ(coat->GetMaterial()->Name(), "Glass");
  EXPECT_THAT(coat->Owner().Position(), IsNear({1, 2, 3}));
  EXPECT_TRUE(coat->IsActiveAndEnabled());
  // Dress and Coat give way to their copies, and Hat is hidden by its InactiveOrder without
  // getting one.
  for (const auto name : {"Dress", "Hat", "Coat", "Scarf (copy)"})
    EXPECT_FALSE(level.Find(name)->IsActive()) << name;
  // Cape comes before Dress in its list and does not stop Dress from being replaced. The two
  // executions leave one complaint between them.
  EXPECT_THAT(level.Log().Complaints(),
              testing::ElementsAre("[MeshReplacer] メッシュが見つかりません : Cape"));

  level.Director().Play();
  level.Step();
  // These references turn false once the copies are destroyed. The roots must also drop the
  // entries by name, or they would go on listing renderers that no longer exist.
  EXPECT_FALSE(dress || coat);
  EXPECT_FALSE(lirra->ContainsSkinnedMeshRenderer("Dress (copy)"));
  EXPECT_FALSE(sitter->ContainsMeshRenderer("Coat (copy)"));
  for (const auto name : {"Dress", "Hat", "Coat"}) EXPECT_TRUE(level.Find(name)->IsActive()) << name;
  // Revert restores the former activity instead of activating each original.
  EXPECT_FALSE(level.Find("Scarf")->IsActive());
}

TEST(MeshReplacer, LeavesTheEntryOfAnotherReplacersCopyAlone) {
  // Both replacers name Hat under the same root, so both copies go by the name "Hat (copy)".
  // Reverting the second must not take away the entry that belongs to the first.
  constexpr std::string_view Order =
      "{TargetType: Partner, TargetRendererNames: [Hat], Materials: [Materials/Lit]}";
  Level level("", std::string(Figures) + Replacer("First", Order) + Replacer("Second", Order));
  level.Find<MeshReplacer>("First")->Replace();
  level.Find<MeshReplacer>("Second")->Replace();
  level.Find<MeshReplacer>("Second")->Revert();
  level.Step();
  EXPECT_TRUE(level.Find<MeshRoot>("Lirra")->FindMeshRenderer("Hat (copy)"));
}

TEST(MeshReplacer, HangsTheCopiedPartsOfTheSwitchOnEachOther) {
  TestGame game;
  const auto root = SeatPlayer(game)->SwitchMeshRoot();
  game.Load(R"(
- {name: Grip, components: [MeshRenderer: Cube, Rigidbody: {isKinematic: true}]}
- {name: Charm, components: [MeshRenderer: Cube, Rigidbody, BallJoint: {connectedBody: /Grip}]}
- name: Gilding
  components:
    - MeshReplacer:
        _ReplaceOrders: [{ExtraTargetType: PlayerSwitch, TargetRendererNames: [Charm, Grip], Materials: [Materials/Glossy]}])");
  // Registers both parts in the switch's mesh root, because that is where an order for
  // PlayerSwitch looks up its names.
  for (const auto name : {"Grip", "Charm"}) root->AddMeshRenderer(name, game.Find<MeshRenderer>(name));
  game.Find<MeshReplacer>("Gilding")->Replace();
  // Charm is listed before Grip, so the body its joint needs has no copy yet when Charm's turn
  // comes. The copied joint must still end up on the copied Grip, while the original pair stays
  // joined as it was.
  EXPECT_EQ(game.Find<engine::Joint>("Charm (copy)")->ConnectedBody()->Name(), "Grip (copy)");
  EXPECT_EQ(game.Find<engine::Joint>("Charm")->ConnectedBody()->Name(), "Grip");
}

}  // namespace
}  // namespace test

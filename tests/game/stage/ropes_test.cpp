/*
 * Checks the parts that pose, highlight and sound ropes, and the actions that wake or tune the
 * physics of ropes and joints. Scenes are given as text; components are driven by direct calls or
 * by steps, and actions by the Logic machine of a Level. Several tests go through tables that pair
 * input with a result and a complaint, where an empty complaint means that none is expected.
 * Actions with bad input must report it and still let their state finish.
 */
#include "engine/physics/flat/collider_2d.h"
#include "engine/physics/flat/rigidbody_2d.h"
#include "engine/physics/joint.h"
#include "game/frame/sound/sound_agent.h"
#include "game/scripting/level.h"
#include "game/stage/ropes/play_se_by_rope_swing.h"
#include "game/stage/ropes/rope_highlighter.h"
#include "game/stage/ropes/rope_transform_recorder.h"
#include "support/matchers.h"
#include "support/sound_rig.h"

namespace test {
namespace {

using engine::Format;
using engine::Rigidbody2D;

TEST(RopeTransformRecorder, PosesNodesInPreOrderAndRefusesRecordsThatDoNotFit) {
  // The nodes in pre-order are Rope, Link, Tip and End, and the inactive Tip counts as well. A
  // record with the wrong name is skipped while the ones after it still apply, so End gets its 3.
  // Three records for four nodes fit nowhere, and then none is applied.
  const struct {
    std::string_view Records, Complaint;
    float TipHeight, EndHeight;
  } cases[] = {
      {"{Name: Tip, Position: 2}, {Name: End, Position: 3}", "", 2, 3},
      {"{Name: Top, Position: 2}, {Name: End, Position: 3}",
       "SceneObject=Tip, DataName=Top, SOに登録された名前", 0, 3},
      {"{Name: Tip, Position: 2}", "RopeTransformRecorder=Rope, データとロープの数が等しくありません。", 0,
       0},
  };
  for (const auto& [records, complaint, tip_height, end_height] : cases) {
    TestGame game;
    game.Load(Format(R"(
- name: Rope
  components:
    - Rope2DGenerator
    - RopeTransformRecorder:
        _RopeGeneratorList: [.]
        _RopeTransformSO: {{_DataList: [{{Name: Rope}}, {{Name: Link, Rotation: [0, 0, 20]}}, {0}]}}
  children: [{{name: Link, children: [{{name: Tip, active: false}}]}}, {{name: End}}])",
                     records));
    EXPECT_EQ(game.Find("Tip")->LocalPosition().y, tip_height) << records;
    EXPECT_EQ(game.Find("End")->LocalPosition().y, end_height) << records;
    // End has moved in just those cases where records were applied at all, so its height tells
    // whether Link should have its 20 degrees.
    EXPECT_NEAR(game::RopeTransformSO::GetDataFromSceneObject(*game.Find("Link")).Rotation.z,
                end_height > 0 ? 20 : 0, 0.01f);
    EXPECT_EQ(game.Log().Complaints().size(), complaint.empty() ? 0u : 1u) << records;
    if (!complaint.empty()) EXPECT_TRUE(game.Log().Has(complaint));
  }
}

TEST(RopeHighlighter, GlowsAsAWholeWhileRequestsAreOpenAndNeverAfterAStop) {
  constexpr std::string_view Node =
      "components: [MeshRenderer: Cube, HighlightRopeNode: {_RopeMesh: ., _EmissionColor: _EmissionColor}]";
  Level level(
      "StopRopeHighlight: {TargetRope: Rope/B}",
      Format("{{name: Rope, components: [RopeHighlighter], children: [{{name: A, {0}}}, {{name: B, {0}}}]}}",
             Node));
  // Keeps the stop action from running while the requests are being counted.
  level.Fsm().SetEnabled(false);
  level.Step();
  const auto node = level.Find<game::HighlightRopeNode>("A");
  // Requests go to A but the colour is read from B, which shows that the whole rope glows
  // together.
  const auto glows = [&level] {
    return level.Find<engine::MeshRenderer>("B")->GetPropertyBlock().GetColor("_EmissionColor") ==
           engine::Color::White;
  };

  // One release too many must be made up for.
  const std::string_view requests = "++---++", glowing = "1110001";
  // The open requests count 1, 2, 1, 0, -1, 0, 1, and the rope glows while the number is above
  // zero. The count is not held at zero, so the request after the surplus release only makes up
  // for it.
  for (size_t i = 0; i < requests.size(); ++i) {
    requests[i] == '+' ? node->RequestHighlightOn() : node->RequestHighlightOff();
    EXPECT_EQ(glows(), glowing[i] == '1') << i;
  }

  // Now the action runs. It is given B, yet it ends the highlight of the whole rope.
  level.Fsm().SetEnabled(true);
  level.Step();
  level.Find<game::RopeHighlighter>("Rope")->HighlightOn();
  // A later request has no effect, and A's node is gone as well, so its reference is false.
  EXPECT_FALSE(glows());
  EXPECT_FALSE(node);
  // The second run finds no highlight node on B any more and says so.
  level.Fsm().SendEvent("AGAIN");
  EXPECT_EQ(level.Log().Count("HighlightRopeNodeが存在しません。State=Do,SceneObject=Logic"), 1);
}

TEST(PlaySEByRopeSwing, SoundsOnceForEachEnablingAndWaitsForABusySource) {
  SoundRig rig;
  TestGame& game = rig.Game;
  game.Load(R"(
- name: Rope
  components: [SoundAgent, PlaySEByRopeSwing: {_StartNode: Top, _EndNode: End, _SoundAgent: ., _SoundId: Short}]
  children: [{name: Top}, {name: End, position: [0, -1, 5]}])");
  // Hangs End one unit from its parent at the given angle about z, lets one frame pass and returns
  // the sounds playing then.
  const auto swing_to = [&game](float degrees) {
    game.Find("End")->SetLocalPosition(engine::Euler(0, 0, degrees) * engine::Axis::Down);
    game.Step();
    return PlayingSounds();
  };
  EXPECT_THAT(swing_to(44), testing::IsEmpty());
  // A swing of 44 degrees is still silent and one of 46 is not; the negative sign shows that the
  // side does not matter.
  EXPECT_THAT(swing_to(-46), testing::ElementsAre("Short"));
  game.Run(1s);
  // The one sound for this enabling has been used up, so even 90 degrees stay silent.
  EXPECT_THAT(swing_to(90), testing::IsEmpty());

  // Enabling the component anew allows one more sound. End is at 90 degrees at this moment, so the
  // way back to 0 counts as a swing.
  game.Find<game::PlaySEByRopeSwing>("Rope")->SetEnabled(false);
  game.Find<game::PlaySEByRopeSwing>("Rope")->SetEnabled(true);
  game.Find<game::SoundAgent>("Rope")->Play3D("Long");
  // The swing falls while Long occupies the source, so Short has to wait instead of cutting it off
  // or being lost.
  EXPECT_THAT(swing_to(0), testing::ElementsAre("Long"));
  game.Run(4.1s);
  EXPECT_THAT(PlayingSounds(), testing::ElementsAre("Short"));
}

TEST(GetRopeCutOffsetValue, ReadsTheNamedCurveAndKeepsTheVariableWhenItCannotAsk) {
  // The curve rises from 0 to 4 over one second and gives 1 at 0.25. An unknown name stores 0,
  // whereas a key that is not set leaves the variable at its initial 9, so the two failures can be
  // told apart.
  const struct {
    std::string_view Keys, Complaint;
    float Value;
  } cases[] = {
      {"ParameterName: Upper, CurveTime: 0.25", "", 1},
      {"ParameterName: Lower, CurveTime: 0.25", "指定されたパラメータ名=Lowerが", 0},
      {"CurveTime: 0.25", "GetRopeCutOffsetValue=Logic:パラメータ名が設定されていません", 9},
      {"ParameterName: Upper", "GetRopeCutOffsetValue=Logic:取得するカーブの時間が設定されていません", 9},
  };
  for (const auto& [keys, complaint, value] : cases) {
    Level level(Format("GetRopeCutOffsetValue: {{StoreValue: $Offset, {0}, "
                       "OffsetSO: {{_List: [{{ParameterName: Upper, Curve: [[0, 0], [1, 4]]}}]}}}}",
                       keys),
                "", "float Offset: 9");
    EXPECT_EQ(level.StateAfter(0.1s), "Finished");
    EXPECT_FLOAT_EQ(level.Variable<float>("Offset"), value) << keys;
    if (!complaint.empty()) EXPECT_TRUE(level.Log().Has(complaint)) << keys;
  }
}

// Holding is joined to the medal through Clasp, while the joint in Loose has no body to connect
// to. Link and Stray share the rope layer and Clasp does not. Watcher and Sleeper are both
// inactive and differ only in whether their machine is enabled.
constexpr std::string_view Board = R"({name: Board, children: [
  {name: Medal, components: [Rigidbody2D: {simulated: false}, CircleCollider2D: {enabled: false}]},
  {name: Holding, children: [
    {name: Link, layer: RopeP2D, components: [Rigidbody2D: {simulated: false}]},
    {name: Clasp, components: [Rigidbody2D: {simulated: false}, Joint2D: {connectedBody: ../../Medal}]}]},
  {name: Loose, children: [{name: Stray, layer: RopeP2D, components: [Rigidbody2D: {simulated: false}, Joint2D]}]},
  {name: Watcher, active: false, components: [LevelFsm: {states: {Idle: {}}}]},
  {name: Sleeper, active: false, components: [LevelFsm: {enabled: false, states: {Idle: {}}}]}]})";

TEST(ActivateRopeBoard, WakesBodiesCollidersAndTheObjectsOfEnabledMachines) {
  Level level("ActivateRopeBoard: {BoardRoot: Board, Activate: true}, ActivateRopeBoard: {}", Board);
  EXPECT_EQ(level.StateAfter(0.5s), "Finished");
  // Free fall covers more than a metre in half a second, so a drop below -0.5 shows that the body
  // is now simulated.
  EXPECT_LT(level.Find("Medal")->Position().y, -0.5f);
  EXPECT_TRUE(level.Find<engine::Collider2D>("Medal")->IsEnabled());
  EXPECT_TRUE(level.Find("Watcher")->IsActive());
  // Its machine is disabled, so the object is left asleep.
  EXPECT_FALSE(level.Find("Sleeper")->IsActive());
  // Comes from the second action, which names no board.
  EXPECT_EQ(level.Log().Count("ActivateRopeBoard=Logic:ボードのRootObjectが存在しません。"), 1);
}

TEST(BeltConveyor2DAction, TunesOnlyTheLinksOfRopesThatHoldTheMedal) {
  Level level(
      "BeltConveyor2DAction: {BoardRoot: Board, Medal: Board/Medal, MedalConstraints: FreezeRotation, "
      "RopeLinerDrag: 2, RopeAngularDrag: 3, RopeGravityScale: 4},"
      "BeltConveyor2DAction: {BoardRoot: Board, Medal: Board}",
      Board);
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  const auto link = level.Find<Rigidbody2D>("Link");
  // Link is on the rope layer and in the rope that is joined to the medal, so it receives all
  // three values.
  EXPECT_THAT((engine::Vector3{link->Drag(), link->AngularDrag(), link->GravityScale()}), IsNear({2, 3, 4}));
  // Clasp belongs to the right rope but not to the layer, and Stray has the layer but hangs on no
  // medal. Both keep the default scale of 1.
  EXPECT_EQ(level.Find<Rigidbody2D>("Clasp")->GravityScale(), 1);
  EXPECT_EQ(level.Find<Rigidbody2D>("Stray")->GravityScale(), 1);
  EXPECT_EQ(level.Find<Rigidbody2D>("Medal")->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
  // The second action passes the board itself as the medal, and the board has no body.
  EXPECT_EQ(level.Log().Count("メダルObjectにRigidbody2Dが存在しません。"), 1);
}

// Load hangs one unit below Hook. Once its fixed joint is connected to Hook, moving Hook 0.3 along
// x must take Load along at the same distance, without letting it fall. The second action has no
// objects and must not keep the state from finishing.
TEST(JointChangeConnectedBody, MakesTheLoadFollowItsNewHook) {
  Level level(
      "JointChangeConnectedBody: {JointObject: Load, ConnectObject: Hook}, JointChangeConnectedBody: {}",
      "{name: Hook, position: [0, 1, 0], components: [Rigidbody: {isKinematic: true}]},"
      "{name: Load, components: [Rigidbody, SphereCollider, FixedJoint]}");
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  level.Find("Hook")->SetPosition({0.3f, 1, 0});
  level.Run(2s);
  EXPECT_THAT(level.Find("Load")->Position(), IsNear({0.3f, 0, 0}, 0.02f));
}

}  // namespace
}  // namespace test

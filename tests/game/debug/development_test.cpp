/*
 * Runs the debug visualisers, the development tools and the testers in small scenes and reads back
 * what they leave behind: transforms, colours, sounds, log lines and which objects are still
 * there. Each scene is a YAML text handed to Load, and expectations about work that needs frames
 * follow a Step, Run or RunUntil. The first tests build their own scene, some after starting the
 * framework or an area. The last two share a fixture that starts the framework, loads the partner
 * beside the tools and lets a second pass before the test body begins.
 */
#include "engine/xr/scripted_device.h"
#include "game/debug/development/short_locomotion_move_test.h"
#include "game/debug/development/testers.h"
#include "game/debug/visualisers/debug_pointer_event_collider.h"
#include "game/debug/visualisers/debug_sound_view_label.h"
#include "game/flow/areas/game_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "support/boot.h"
#include "support/hearing.h"
#include "support/matchers.h"

namespace {

using namespace game;
using namespace test;

TEST(DebugVisualisers, AMarkerTakesItsCollidersShape) {
  TestGame game;
  game.Load(R"(
- name: Thing
  components:
    - BoxCollider: {size: [1, 0, 2], center: [0, 1, 0]}
    - SphereCollider: {radius: 0.3, center: [0, 0, 1]}
    - CapsuleCollider: {radius: 0.2, height: 1, direction: X}
    - CapsuleCollider: {radius: 0.2, height: 1, direction: Z}
    - MeshCollider: {mesh: Cube}
  children:
    - name: Marker
      components:
        - MeshRenderer
        - DebugPointerEventCollider: {_RendererComponent: ., _FilterComponent: ., _CubeMesh: Cube, _SphereMesh: Sphere,
                                      _CapsuleMesh: Capsule, _DefaultColliderColor: "#00ff00", _UnknownColliderColor: "#ff00ff"}
)");
  const auto marker = game.Find<DebugPointerEventCollider>("Marker");
  // Read afresh from the renderer's property block at each call, so it sees what the last
  // Initialize or ChangeColor has written there.
  const auto colour = [&] {
    return game.Find<engine::MeshRenderer>("Marker")->GetPropertyBlock().GetColor("_Color");
  };
  const auto& colliders = game.Find("Thing")->GetComponents<engine::Collider>();
  // Guards the indexes 0 to 4 below, which follow the order of the colliders in the scene text.
  ASSERT_EQ(colliders.size(), 5U);

  marker->Initialize(*colliders[0]);
  // Sides of 1 and 2 come out 0.01 larger. The flat side of 0 is expected at 0.02, so even a box
  // without height gives a marker with some thickness.
  EXPECT_THAT(marker->Owner().LocalScale(), IsNear({1.01f, 0.02f, 2.01f}));
  EXPECT_THAT(marker->Owner().Position(), IsNear({0, 1, 0}));
  EXPECT_EQ(colour(), Color(0, 1, 0));
  marker->Initialize(*colliders[1]);
  // The scale follows the radius, 0.3 + 0.01 on all three axes, and the box's scale from the call
  // before is fully replaced.
  EXPECT_THAT(marker->Owner().LocalScale(), IsNear(Vector3(0.31f)));
  EXPECT_THAT(marker->Owner().Position(), IsNear({0, 0, 1}));
  marker->Initialize(*colliders[2]);
  // A capsule along X is shown by turning the marker until its own up axis lies along X. The
  // length then stays in y, 1 + 0.01, and the radius in x and z, 0.2 + 0.01.
  EXPECT_THAT(marker->Owner().Up(), IsNear(Axis::Left));
  EXPECT_THAT(marker->Owner().LocalScale(), IsNear({0.21f, 1.01f, 0.21f}));
  marker->Initialize(*colliders[3]);
  // Either sign will do, since a capsule looks the same from both ends.
  EXPECT_NEAR(std::abs(marker->Owner().Up().z), 1, 1e-5f);

  // A mesh collider is none of the three known shapes, so the marker falls back to
  // _UnknownColliderColor, #ff00ff. ChangeColor then overrides whatever Initialize had chosen.
  marker->Initialize(*colliders[4]);
  EXPECT_EQ(colour(), Color(1, 0, 1));
  marker->ChangeColor(Color::Black);
  EXPECT_EQ(colour(), Color::Black);
}

TEST(DebugVisualisers, ASoundLabelGrowsWithDistanceAndRemovesItself) {
  TestGame game;
  StartFramework(game);
  game.Load(R"(
- name: Far
  position: [6, 0, 0]
  components: [Text, DebugSoundViewLabel: {_DistanceMin: 1, _DistanceMax: 4, _SoundName: ., _CanvasObject: Canvas}]
  children: [{name: Canvas}]
- {name: NoRange, position: [6, 0, 0], components: [DebugSoundViewLabel]}
)");
  const auto label = game.Find<DebugSoundViewLabel>("Far");
  label->Initialize("Door", true, true);
  game.Step();
  EXPECT_EQ(game.Find<engine::Text>("Far")->GetText(), "Door");
  EXPECT_THAT(label->Owner().Forward(), IsNear(Axis::Right, 0.01f));
  // The label is 6 out, beyond _DistanceMax, and the expected scale equals that maximum of 4 over
  // the width of the range, 4 - 1 = 3. NoRange stands at the same place without limits and keeps
  // its scale of 1.
  EXPECT_THAT(label->Owner().LocalScale(), IsNear(Vector3(4 / 3.0f)));
  EXPECT_THAT(game.Find("NoRange")->LocalScale(), IsNear(Vector3(1)));
  label->SetCanvasVisible(false);
  EXPECT_FALSE(game.Find("Far/Canvas")->IsActive());
  // Hiding the canvas does not keep the label alive: after this time the reference itself has
  // turned false.
  game.Run(1.1s);
  EXPECT_FALSE(label);
}

TEST(DevelopmentTools, RemoveThemselvesOrOnlyHoldData) {
  TestGame game;
  game.Load(R"(
- {name: Root, components: [DebugRoot]}
- {name: Mocap, components: [MocapAssistant: {_SceneSettings: /Settings, _Mode: Male}]}
- name: Settings
  components:
    - MeasureDistanceTool: {_Target: .}
    - PlayerPatientDebugTool: {_ExtractInfoList: [{Target: .}]}
    - DobutsuShogiCleanTester: {_Player1MaxCaptured: 3}
- {name: Aids, components: [GizmoPathDrawer: {_PathPoints: [.]}, BGTool, ChildPrefab, PlayableDirectorControlPanel]}
)");
  game.Step();
  // Four roots were loaded. Settings and Aids are still found below, so the two that went are Root
  // and Mocap.
  EXPECT_EQ(game.World().Roots().size(), 2U);
  EXPECT_FALSE(game.Find("Settings")->IsActive());
  EXPECT_EQ(game.Find("Settings")->Components().size(), 3U);
  // Four components were listed on Aids and three are left, so one has removed itself while its
  // object stayed. Settings keeps its full three, but is switched off.
  EXPECT_EQ(game.Find("Aids")->Components().size(), 3U);
}

TEST(DevelopmentTools, TheDebugClipFollowsAMovingLocator) {
  TestGame game;
  game.Load(R"(
- name: Box
  components:
    - PlayableDirector:
        playOnActivation: true
        timeline: [DebugMoveTransform: {for: 2, _MoveObject: ., _LocatorTarget: /Goal}]
- {name: Goal, position: [2, 0, 0], rotation: [0, 90, 0]}
)");
  game.Run(0.5s);
  // Moved a quarter of the way through the clip of 2 seconds. At 1 second the box must be halfway
  // from its start to where the goal is now, (0, 0, 4) / 2, with nothing left of the old goal in
  // x. The goal's turn was not touched, so half of 90 degrees gives 45.
  game.Find("Goal")->SetPosition({0, 0, 4});
  game.Run(0.5s);
  EXPECT_THAT(game.Find("Box")->Position(), IsNear({0, 0, 2}, 0.05f));
  EXPECT_THAT(game.Find("Box")->Rotation(), IsTurnedAs(engine::Euler(0, 45, 0), 1));
}

TEST(DevelopmentTools, TheTestTitleStartsItsAreaOnceWithAFreshSlot) {
  TestGame game;
  StartIn(game, "Main");
  // A mark on the old slot: the count is still 1 while the title waits and drops to 0 once the
  // start has replaced the slot's contents.
  SaveDataManager::CurrentUserData()->IncClearCount("Gallery");
  game.Load("[{name: TestTitle, components: [TestTitleScene: {StartAreaName: Main}]}]").Run(1s);
  EXPECT_THAT(PlayingSounds(), testing::Contains("TitleAmbient"));
  EXPECT_FALSE(GameManager::Instance()->IsLoading());
  EXPECT_EQ(SaveDataManager::CurrentUserData()->GetClearCount("Gallery"), 1);

  game.Device().HoldKey(engine::Key::Return);
  game.Step();
  EXPECT_TRUE(GameManager::Instance()->IsLoading());
  EXPECT_EQ(SaveDataManager::CurrentUserData()->GetClearCount("Gallery"), 0);
  EXPECT_THAT(PlayingSounds(), testing::Contains("TittleButton"));
  // The key is still down in this second frame, which is what would start the game again if the
  // title asked for a held key instead of acting once.
  game.Step();
  EXPECT_EQ(std::ranges::count(PlayingSounds(), "TittleButton"), 1) << "held, it starts the game only once";
}

// The scene that both partner tests begin from. The floor is a box 1 high centred at -0.5, so its
// top lies at y = 0, the height of the locators. Her, Start, Goal and Marker are loaded in the
// same text as Tools, whose fields refer to them by path.
class WithPartner : public testing::Test {
 protected:
  WithPartner() {
    StartFramework(Game);
    Game.Load(R"(
- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [10, 1, 10]}, NavMeshSurface]}
- {name: Her, template: Partner/Partner}
- {name: Start}
- {name: Goal, position: [0.1, 0, 0.2], rotation: [0, 30, 0]}
- {name: Marker}
- name: Tools
  components:
    - ShortLocomotionMoveTest: {InitLocator: /Start, Target: /Goal}
    - SmoothLookAtTester: {_IKManager: /Her/**/Model, _LookPointHead: /Marker}
    - TestLipSync: {_PartnerModel: /Her/**/Model, _LipSyncData: [Sound/LipSync/VoiceGreet01]}
)");
    Game.Run(1s);
  }

  TestGame Game;
};

TEST_F(WithPartner, TheMoveTestStepsOntoItsTargetAndResets) {
  using enum ShortLocomotionMoveTest::MoveState;
  const auto driver = Game.Find<ShortLocomotionMoveTest>("Tools");
  const Ref<Object> her = Game.Find("Her"), goal = Game.Find("Goal");
  driver->SetMove(true);
  ASSERT_TRUE(Game.RunUntil([&] { return driver->State() == Moving; }));
  // A copy, so it still holds the goal's 30 degrees after the goal itself is turned below.
  const Quaternion aimed_at = goal->Rotation();
  // From 30 to -20 degrees is an error of 50. She has to end within 2 degrees of the turn she set
  // out for, while her position still has to match the goal to 0.02.
  goal->SetEulerAngles({0, -20, 0});  // a large error to the left must not be snapped away
  ASSERT_TRUE(Game.RunUntil([&] { return driver->State() == Stopped; }));
  EXPECT_TRUE(Game.Log().Has("StopMove 距離誤差 = "));
  EXPECT_THAT(her->Position(), IsNear(goal->Position(), 0.02f));
  EXPECT_THAT(her->Rotation(), IsTurnedAs(aimed_at, 2));

  driver->SetReset(true);
  Game.Run(1s);
  // Start was given no position, so going back to it means the origin.
  EXPECT_THAT(her->Position(), IsNear({}, 0.02f));
}

TEST_F(WithPartner, TheTestersReachHerSolverAndHerLips) {
  const auto& solver = Game.Find<SmoothLookAtTester>("Tools")->GetIKManager()->LookAtIK()->Solver;
  EXPECT_THAT(Game.Find("Marker")->Position(), IsNear(solver.HeadIKPosition));
  // The marker's size shows the solver's weight: 0.2 at a weight of 1 and nothing at 0.
  EXPECT_FLOAT_EQ(Game.Find("Marker")->LocalScale().x, 0.2f * solver.HeadIKPositionWeight);

  const auto* const lips = Game.Find("Her")->GetComponentInChildren<engine::PhonemeLipSync>();
  // The list holds one clip, so index 3 is out of range and must start nothing. It has to come
  // before Play(0), after which her lips would be moving anyway.
  Game.Find<TestLipSync>("Tools")->Play(3);
  EXPECT_FALSE(lips->IsPlaying());
  Game.Find<TestLipSync>("Tools")->Play(0);
  EXPECT_TRUE(lips->IsPlaying());
}

}  // namespace

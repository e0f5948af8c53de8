/*
 * Checks when the main camera draws a mirror, which plane and look point the mirror supplies, and
 * how mesh bounds are enlarged for it. The fixture seats the player and loads a glass, a vase and
 * a machine whose states each run the actions under test. Tests enter those states through Do,
 * turn the player's view through IsDrawnFacing and read the result from the camera data, the
 * renderers or the log. Visibility carries over from one call to the next, so the order of turns
 * and switches within a test matters.
 */
#include "engine/fsm/level_fsm.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/stage/mirrors/reset_mesh_bounds_for_mirror.h"
#include "support/matchers.h"
#include "support/pointing.h"

namespace game {
namespace {

using namespace test;

/// The player sits before a mirror, 2 m wide, that hangs 3 m ahead and to his right.
class Mirrors : public testing::Test {
 protected:
  Mirrors() {
    SeatPlayer(Game);
    Game.Load(R"(
- name: Glass
  position: [1.5, 1, 3]
  rotation: [-90, 0, 0]
  scale: 2
  components:
    - MeshRenderer: {mesh: Plane, material: Materials/Mirror}
    - MirrorManager: {_MirrorLookAtPosition: Face, _MirrorPlaneMeshFilter: .}
  children: [name: Face]
- {name: Vase, position: [0, 0, -3], components: [MeshRenderer: Cube]}
- name: Logic
  components:
    - MirrorBecameVisible: {TargetMirrorObject: /Glass}
    - LevelFsm:
        states:
          Idle: {}
          Dark: {do: [EnableMirrorEffect: false]}
          Bright: {do: [EnableMirrorEffect: true]}
          Enlarge:
            do:
              - ResetMeshBoundsForMirrorAction: {TargetRenderer: /Vase}
              - ResetMeshBoundsForMirrorAction: {TargetRenderer: /Vase, BoundsSize: 8}
              - ResetMeshBoundsForMirrorAction: {ReferenceType: Player, TargetMeshNames: [Tail, Body]}
              - ResetMeshBoundsForMirrorAction: {ExtraReferenceType: PlayerChair, TargetMeshNames: [Chair]}
              - ResetMeshBoundsForMirrorAction: {ExtraReferenceType: PlayerSwitch, TargetMeshNames: [Housing]}
              - ResetMeshBoundsForMirrorAction: {ReferenceType: Partner, TargetMeshNames: [Hair]}
              - ResetMeshBoundsForMirrorAction
            next: Idle
)")
        .Step(2);
  }

  void Do(std::string_view state) { Game.Find<engine::LevelFsm>("Logic")->SetState(state); }
  // Turns the view to a yaw in degrees and steps twice before it reads the flag, so the answer
  // belongs to the new view and not to the one before.
  bool IsDrawnFacing(float yaw) {
    User(Game).Face(yaw, 0);
    Game.Step(2);
    return QVAdditionalCameraData::OfMainCamera()->MirrorEnabled();
  }

  TestGame Game;
};

TEST_F(Mirrors, AreDrawnOnlyWhileInViewAndActive) {
  EXPECT_TRUE(IsDrawnFacing(0));
  EXPECT_FALSE(IsDrawnFacing(-120));
  EXPECT_TRUE(IsDrawnFacing(0));
  // The view still covers the glass, so only its inactivity can end the drawing.
  Game.Find("Glass")->SetActive(false);
  EXPECT_FALSE(IsDrawnFacing(0));
}

TEST_F(Mirrors, StayOffOnceSwitchedOffUntilTheyComeIntoViewAgain) {
  // Dark outlasts further frames that face the glass. Turning to -120 and back makes it come into
  // view anew, which lifts the switch-off.
  Do("Dark");
  EXPECT_FALSE(IsDrawnFacing(0));
  EXPECT_FALSE(IsDrawnFacing(-120));
  EXPECT_TRUE(IsDrawnFacing(0));
  Do("Dark");
  // Bright undoes Dark without any turn of the head.
  Do("Bright");
  EXPECT_TRUE(IsDrawnFacing(0));
}

TEST_F(Mirrors, GiveTheirPlaneToTheCameraAndKeepTheLookPointOnTheGlass) {
  EXPECT_THAT(QVAdditionalCameraData::OfMainCamera()->MirrorPosition(), IsNear({1.5f, 1, 3}));
  // The rotation of -90 degrees about x tips the plane's upward normal to -z, towards the player.
  EXPECT_THAT(QVAdditionalCameraData::OfMainCamera()->MirrorVector(), IsNear(Axis::Back));
  // The glass is 2 m wide around x = 1.5 and so begins at 0.5. The look point stops at that edge
  // instead of following the player further left.
  EXPECT_THAT(Game.Find("Glass/Face")->Position(), IsNear({0.5f, 1.2f, 3}, 0.01f));
}

TEST_F(Mirrors, EnlargeEachNamedMeshOnceAndReportTheRest) {
  Do("Enlarge");
  Game.Step(2);
  // Two actions enlarge the vase, yet they must share one component, in which the later BoundsSize
  // of 8 holds.
  EXPECT_EQ(Game.Find("Vase")->GetComponents<ResetMeshBoundsForMirror>().size(), 1);
  const engine::Bounds vase = Game.Find<engine::Renderer>("Vase")->WorldBounds();
  EXPECT_THAT(vase.Center, IsNear({0, 0, -3}));
  EXPECT_THAT(vase.Extents, IsNear(Vector3(8)));

  // These actions give no BoundsSize, so the extents are the default 5.
  for (const std::string_view mesh : {"Player/Body/Model/Body", "Player/Wheelchair/Chair", "Housing"}) {
    EXPECT_THAT(Game.Find<engine::Renderer>(mesh)->LocalBounds().Extents, IsNear(Vector3(5))) << mesh;
  }
  // Tail stands before Body in the same list and must not keep Body from being enlarged.
  EXPECT_EQ(Game.Log().Count("MeshName=Tailが見つかりませんでした。SceneObject=Logic, State=Enlarge"), 1);
  EXPECT_EQ(Game.Log().Count("MeshName=Hairが見つかりませんでした"), 1);
  EXPECT_EQ(Game.Log().Count("対象のメッシュが設定されていません。SceneObject=Logic, State=Enlarge"), 1);
  // None of the complaints stops the state from finishing and moving on.
  EXPECT_EQ(Game.Find<engine::LevelFsm>("Logic")->ActiveStateName(), "Idle");
}

}  // namespace
}  // namespace game

/*
 * Loads components for other platforms and for editing from an inline scene, steps the game and
 * checks that their references to scene objects resolve.
 */
#include "game/frame/util/editor_aids.h"
#include "game/frame/vr/other_platforms.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

TEST(InertComponents, ContentForOtherPlatformsAndForEditingLoadsAndDoesNoHarm) {
  TestGame game;
  game.Load(R"(
- name: Rig
  components:
    - CameraRig: {_PS4Move: .}
    - TrackedPS4Devices: {DevicesType: [Aim, Move], _DeviceAim: {Transform: Aim}}
    - WinMRController: {_Type: Right}
    - VRPostReprojection
    - Animator: {controller: {layers: [{name: Base, states: [{name: Idle, behaviours: [GroupState: {GroupId: Rest}]}]}]}}
  children: [{name: Aim}]
- name: Cut
  components: [PlayableDirectorControlPanel: {_Director: .}, PlayableDirector]
)");
  // The dot refers to the object that holds the component, and it resolves although
  // PlayableDirector is listed after the panel.
  const auto panel = game.Find<PlayableDirectorControlPanel>("Cut");
  EXPECT_TRUE(panel->Director() == game.Find<engine::PlayableDirector>("Cut"));
  game.Step(2);
  // The panel is gone after two steps, so its director has to be read before them.
  EXPECT_FALSE(panel);
  EXPECT_TRUE(game.Find<TrackedPS4Devices>("Rig")->AimTransform() == game.Find("Rig/Aim"));
  EXPECT_FALSE(game.Find<TrackedPS4Devices>("Rig")->DualShock4Transform());
}

}  // namespace
}  // namespace game

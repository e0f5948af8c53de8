/*
 * Plays timeline clips in a small scene and checks what they move, switch, push or send, including
 * what a pause, a resume or a stop does to them. Playing builds the scene and starts the director
 * in its constructor, so a test only has to let time pass and look at the objects.
 */
#include "engine/physics/rigidbody.h"
#include "game/scripting/clips/transform_recorder.h"
#include "game/scripting/level.h"

namespace test {
namespace {

using namespace engine;

/// Starts a timeline whose paths name these children.
struct Playing : Level {
  // The machine is given ClearSceneUpdate just to have an action, and the timeline does the work.
  Playing(std::string_view clips, std::string_view children)
      : Level("ClearSceneUpdate", Cut(Format("timeline: [{0}]", clips), children)) {
    Director().Play();
  }
  void PauseAndResume() {
    Director().Pause();
    Director().Resume();
    // The step gives the resumed timeline a frame in which its clips can act again.
    Step();
  }
};

// Mark differs from Box in both position and yaw, so a test can tell which of the two a clip has
// taken over.
constexpr std::string_view BoxAndMark =
    "{name: Box, rotation: [0, 10, 0]}, {name: Mark, position: [4, 0, 0], rotation: [0, 90, 0]}";

TEST(MoveTransform, MovesOnlyWhatHasALocatorAndEndsExactlyOnIt) {
  Playing level("MoveTransform: {for: 2, _Target: Box, _MoveLocator: Mark}", BoxAndMark);
  level.Run(1s);
  EXPECT_NEAR(level.Find("Box")->Position().x, 2, 1e-4);
  level.Run(1s);
  // The end must be exact, hence no tolerance. The yaw keeps its 10 degrees because no rotation
  // locator is given.
  EXPECT_EQ(level.Find("Box")->Position().x, 4);
  EXPECT_NEAR(level.Find("Box")->EulerAngles().y, 10, 1e-3);
}

TEST(MoveTransform, APauseSnapsItOnlyOnceItHasStarted) {
  Playing level("MoveTransform: {at: 1, for: 2, _Target: Box, _RotateLocator: Mark}", BoxAndMark);
  level.Run(0.5s);
  level.Director().Pause();
  // The clip starts at 1 s, so a pause at 0.5 s must leave the box alone.
  EXPECT_NEAR(level.Find("Box")->EulerAngles().y, 10, 1e-3);
  level.Director().Resume();
  level.Run(1.5s);
  // At 2 s the clip is half done: 10 + (90 - 10) / 2 = 50 degrees. The pause then jumps to the
  // full 90.
  EXPECT_NEAR(level.Find("Box")->EulerAngles().y, 50, 1e-2);
  level.Director().Pause();
  EXPECT_NEAR(level.Find("Box")->EulerAngles().y, 90, 1e-3);
}

TEST(MoveTransform, WithoutDurationItPutsTheCharacterThereAndWithoutOneItWarns) {
  // The second clip lacks both a character and a locator, and each lack gets its own warning.
  Playing level(
      R"(MoveTransform: {_ReferenceType: Player, _MoveLocator: Mark}, MoveTransform: {_ReferenceType: Partner})",
      "{name: Seat, components: [StandInCharacter: Player]}, {name: Mark, position: [4, 0, 0]}");
  level.Step();
  EXPECT_EQ(level.Find("Seat")->Position(), Vector3(4, 0, 0));
  EXPECT_THAT(level.Log().Complaints(),
              testing::ElementsAre("MoveTransform：対象のTransformが存在しません",
                                   "MoveTransform：移動ロケーターと回転ロケーターが存在しません"));
}

TEST(Clips, AResumeRepeatsAnEventButNotAPush) {
  // Ball starts kinematic, so the push needs _SetKinematicOff to have an effect. The ball's own z
  // axis points along world x.
  Playing level(
      R"(FSMSendEvent: {for: 2, _LevelFsm: Counter, _EventName: TICK},
                   RigidbodyAddForce: {for: 2, _Rigidbody: Ball, _Force: [0, 0, 3], _IsRelative: true,
                                       _ForceMode: VelocityChange, _SetKinematicOff: true},
                   RigidbodySetKinematic: {at: 1, for: 1, _Rigidbody: Ball, _IsKinematic: true})",
      R"({name: Ball, rotation: [0, 90, 0], components: [SphereCollider, Rigidbody: {isKinematic: true, useGravity: false}]},
                   {name: Counter, components: [LevelFsm: {states: {Zero: {on: {TICK: One}}, One: {on: {TICK: Two}}, Two: {}}}]})");
  const auto ball = level.Find<Rigidbody>("Ball");
  level.Run(0.25s);
  level.PauseAndResume();
  level.Run(0.25s);
  // The start sends one TICK and the resume another, which makes Two. A push repeated in the same
  // way would give a speed of 6 instead of 3.
  EXPECT_EQ(level.Find<LevelFsm>("Counter")->ActiveStateName(), "Two");
  EXPECT_NEAR(ball->Velocity().x, 3, 0.01);

  level.Run(0.75s);
  EXPECT_TRUE(ball->IsKinematic());
  // Undone by hand while the kinematic clip is still running, the flag shows whether the resume
  // applies the clip again. It must not.
  ball->SetKinematic(false);
  level.PauseAndResume();
  EXPECT_FALSE(ball->IsKinematic());
}

TEST(Clips, WhatTheySwitchOrStartStaysAfterTheirEndExceptARecording) {
  Playing level(
      R"(ActivateSceneObjectPlayable: {for: 0.5, _TargetObject: Lamp}, DestroySceneObjectPlayable: {_TargetObject: Vase},
                   PlayTimelinePlayable: {_PlayableDirector: Other, _WrapMode: Loop},
                   PlayTransformRecorder: {for: 5, _Recorder: Tape}, RecordTransform: {_TargetRootObject: Lamp})",
      R"(name: Lamp, name: Vase, {name: Tape, components: [TransformRecorder]},
                   {name: Other, components: [PlayableDirector: {timeline: {duration: 0.3}}]})");
  // The reference is taken while the vase exists and reads as empty once the object is destroyed.
  const auto vase = level.Find("Vase");
  level.Run(1s);
  EXPECT_TRUE(level.Find<game::TransformRecorder>("Tape")->IsRecording());
  // The recorder's clip would run until 5 s, so it is this stop that ends the recording. Other
  // keeps looping its 0.3 s.
  level.Director().Stop();
  level.Run(1s);
  EXPECT_FALSE(level.Find("Lamp")->IsActive());
  EXPECT_FALSE(vase);
  EXPECT_TRUE(level.Director("Other").IsPlaying());
  EXPECT_FALSE(level.Find<game::TransformRecorder>("Tape")->IsRecording());
}

TEST(Clips, MissingTargetsAreSkipped) {
  Playing level(
      R"(ActivateSceneObjectPlayable: {}, DestroySceneObjectPlayable: {}, FSMSendEvent: {}, PlayTimelinePlayable: {},
                   RigidbodyAddForce: {}, RigidbodySetKinematic: {}, PlayTransformRecorder: {for: 0.1})",
      "");
  // 0.2 s covers both the start and the end of the recorder's clip, which may complain only once.
  level.Run(0.2s);
  EXPECT_THAT(level.Log().Complaints(),
              testing::ElementsAre("PlayTransformRecorder：対象のRecorderが存在しません"));
}

}  // namespace
}  // namespace test

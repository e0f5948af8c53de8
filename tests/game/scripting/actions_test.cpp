/*
 * Checks state-machine actions alone or in small groups by running them in a tiny scene and
 * reading the machine's state, its variables, the objects and the log. Level takes the actions,
 * further objects and variables as text, and the actions run in state Do of the machine on Logic.
 * The machine goes to Finished when its actions have ended without an event, and to Yes on the
 * event of that name. Sending AGAIN enters Do once more, so one level can run the same actions
 * repeatedly.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/scripting/level.h"
#include "support/sound_rig.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Actions, OneThatCannotWorkSaysWhyAndStillEnds) {
  struct Case {
    // Complaint is a part of the expected message, and an empty one means that nothing may be
    // logged. State defaults to Finished because an action that never ended would hold the machine
    // in Do.
    std::string_view Action, Complaint, State = "Finished";
  };
  // A missing object must not pass for an answer: WaitMinimumDistance without a second object does
  // not send ApproachedEvent, and a missing animator does not count as a name that differs. The
  // suffix 4294967297 is 2^32 + 1, which 32 bits cannot hold, and it has to be refused rather than
  // wrapped to 1. ClearSceneUpdate is the one case that stays in Do.
  const Case cases[] = {
      {"PlayTimelineAction", "タイムラインを持っていません (SceneObject=Logic State=Do)"},
      {"WaitTimeline: {TimelineObject: ., FinishedEvent: Yes}",
       "Logic、Do：指定されたSceneObjectにPlayableDirector", "Yes"},
      {"SetMuteTimelineTrack", "PlayableDirectorが見つからなかった"},
      {"SetMuteTimelineTrack: {PlayableDirectorGO: Thing}", "トラックが未設定"},
      {"AddTimelineVariable", "found no object"},
      {"TimelineSetReferenceValue", "found no PlayableDirector"},
      {"TimelineSetReferenceVideoClip: {SucceededEvent: Yes}", "found no movie"},
      {"SoundAgentPlay", "SoundAgentPlayのエージェントが設定されていません(SceneObject=Logic State=Do)"},
      {"SoundAgentPlay: {SourceSoundAgent: Thing}", "SoundAgentPlayのID指定が不正です"},
      {"SoundAgentStop", "SoundAgentStopのエージェント"},
      {"FindDifferentSuffixNumberObject", "検索元のオブジェクトが存在しません"},
      {"FindDifferentSuffixNumberObject: {SourceObject: Thing}", "名前に_が存在しません。SourceName=Thing"},
      {"FindDifferentSuffixNumberObject: {SourceObject: Gate_4294967297}",
       "数値ではありません。SuffixNumber=4294967297"},
      {"FindObjectByNameInScene: {SceneName: Attic}", "AtticシーンのルートにObjectContainerが"},
      {"WaitMinimumDistance: {FirstObject: ., MinimumDistance: 9, ApproachedEvent: Yes}",
       "WaitMinimumDistance - ReferenceResolver未設定"},
      {"WaitMinimumDistance: {FirstObject: ., ExtraSecondObject: Player}", "タイプPlayerのトランスフォーム"},
      {"WaitMinimumDistance: {FirstObject: ., ExtraSecondObject: Partner, ExtraSecondObjectBoneNames: [Toe]}",
       "ボーン名 ToeはPartnerに"},
      {"AdvancedRandomBool: {Weights: [1, 1, 1]}", "Weightsのサイズは2"},
      {"AdvancedGetAnimatorCurrentStateInfoIsName: {ReferenceType: Partner, NameDoNotMatchEvent: No}",
       "ReferenceResolverで指定した対象"},
      {"AdvancedGetAnimatorCurrentStateInfoIsName: {everyFrame: true}", "TargetAnimatorObjectが不正です"},
      {"AdvancedGetAnimatorCurrentStateInfoIsName: {TargetAnimatorObject: .}",
       "TargetAnimatorObjectで指定した対象"},
      {"AdvancedSetMaterialFloat: {Target: ., EveryFrame: true}",
       "Rendererが存在しませんでした。AdvancedSetMaterialFloat"},
      {"AdvancedSetMaterialVector3", "Rendererが存在しませんでした。AdvancedSetMaterialVector3"},
      {"AdvancedRotate: {Target: ., RotateAngle: 90, RotateTime: 0.05, FinishedEvent: Yes}",
       "Logic,Do：回転軸が", "Yes"},
      // These keep quiet.
      {"AdvancedRotate: {FinishedEvent: Yes}", ""},
      {"AdvancedAddForce: {TargetObject: ., EveryFrame: true}, AdvancedSetDrag: {EveryFrame: true}, "
       "AdvancedSetIsKinematic",
       ""},
      {"AdvancedSetAnimatorBool: {ReferenceType: Player}, AdvancedSetAnimatorTrigger", ""},
      {"SceneObjectIsActive: {TrueEvent: Yes, FalseEvent: No}", ""},
      {"ClearSceneUpdate", "", "Do"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Action);
    Level level(test.Action,
                "{name: Thing, components: [PlayableDirector, SoundAgent]}, name: Gate_4294967297");
    // 0.1 s is long enough for the one timed case, a turn of 0.05 s.
    EXPECT_EQ(level.StateAfter(0.1s), test.State);
    // The rotation without an axis has Logic itself as its target, so a turn made all the same
    // would show here.
    EXPECT_EQ(level.Find("Logic")->Rotation(), Quaternion());
    if (test.Complaint.empty()) {
      EXPECT_THAT(level.Log().Complaints(), testing::IsEmpty());
    } else {
      // ElementsAre also demands that this is the only complaint, so an action that runs every
      // frame may not repeat its message.
      EXPECT_THAT(level.Log().Complaints(), ElementsAre(HasSubstr(test.Complaint)));
    }
  }
}

TEST(SoundAgentActions, PlayAFamilysMemberAtAClampedVolumeAndStopIt) {
  SoundRig rig;
  // Off starts inactive, which keeps its SoundAgentStop from running until the test has looked at
  // the playing sound.
  rig.Game.Load(LogicYaml(R"(SoundAgentPlay: {SourceSoundAgent: Radio, PlaySeId: "Step[1-2]", Volume: -0.2})",
                          R"({name: Radio, components: [SoundAgent]},
                             {name: Off, active: false, components: [LevelFsm: {states: {Only: {do: [
                               SoundAgentStop: {SourceSoundAgent: ../Radio}]}}}]})"));
  rig.Game.Step(2);
  // The id covers a family of sounds, so the test accepts whichever member was picked, but only
  // one may play.
  EXPECT_THAT(PlayingSounds(), ElementsAre(testing::StartsWith("Step")));
  EXPECT_TRUE(rig.Game.Log().Has("音量が1以上に設定されています。Volume=-0.2"));
  // The volume of -0.2 is raised to 0, and the sound still plays, only silently.
  for (const auto& source : rig.Game.World().FindComponents<AudioSource>()) {
    if (source->IsPlaying()) EXPECT_EQ(source->Volume(), 0);
  }
  rig.Game.Find("Off")->SetActive(true);
  rig.Game.Step(2);
  EXPECT_THAT(PlayingSounds(), testing::IsEmpty());
}

TEST(FindDifferentSuffixNumberObject, ComparesNumbersNotTextsInHierarchyOrder) {
  // The difference is added to the suffix 3. For 3 + 1 = 4 the inactive child A_Lamp_04 comes
  // before A_Lamp_4 in the hierarchy, while Lamp_4 has another stem. For 3 + 2 = 5 the suffix "
  // +5" matches because it is read as a number. Nothing bears 3 + 3 = 6. In 32 bits 3 + 2147483647
  // would wrap to -2147483646, and an object with that suffix stands ready to expose it.
  const std::pair<int, std::string_view> cases[] = {{1, "A_Lamp_04"},  {0, "A_Lamp_3"}, {-5, "A_Lamp_-2"},
                                                    {2, "A_Lamp_ +5"}, {3, ""},         {2147483647, ""}};
  for (const auto& [difference, expected] : cases) {
    Level level(
        Format("FindDifferentSuffixNumberObject: {{SourceObject: A_Lamp_3, SuffixNumberDifference: {0}, "
               "Store: $Found}}",
               difference),
        R"({name: A_Lamp_3, children: [name: Lamp_4, {name: A_Lamp_04, active: false}]}, name: A_Lamp_4, name: A_Lamp_-2,
                   name: "A_Lamp_ +5", name: A_Lamp_-2147483646)",
        "object Found: .");
    level.Step();
    // Found starts as Logic, so an empty name proves that a miss clears the variable instead of
    // leaving it alone.
    const Ref<Object> found = level.Variable<Ref<Object>>("Found");
    EXPECT_EQ(found ? found->Name() : "", expected) << difference;
  }
}

TEST(FindObjectByNameInScene, AMissLeavesItsVariableAndTheOthersAreStillFound) {
  Level level(
      "FindObjectByNameInScene: {SceneName: Inline2, Orders: [{ObjectName: Ghost, StoreVariable: $A}, "
      "{ObjectName: Key, StoreVariable: $B}]}",
      "", "object A: ., object B: .");
  // The second scene has to be loaded before the step in which the action searches it.
  level.Load("- {components: [ObjectContainer: {_Objects: [Key]}], children: [name: Key]}").Step();
  // Both variables start as Logic, so A still holding it means that the miss wrote nothing.
  EXPECT_EQ(level.Variable<Ref<Object>>("A"), level.Find("Logic"));
  EXPECT_EQ(level.Variable<Ref<Object>>("B"), level.Find("Key"));
  EXPECT_TRUE(level.Log().Has("Inline2シーンの中にGhostが見つかりませんでした (SceneObject=Logic State=Do)"));
}

TEST(WaitMinimumDistance, MeasuresToTheMiddleOfTheBonesOnTheChosenAxesUntilItsTimeIsUp) {
  // The middle of the bones at x = -3 and x = 3 is x = 0. The ball is 3 away from it but level
  // with Left in x and z, so measuring to the nearest bone would end the wait at once. Its height
  // of 5 is left out by IgnoreY.
  Level level(
      R"(WaitMinimumDistance: {FirstObject: Ball, ExtraSecondObject: Partner, ExtraSecondObjectBoneNames: [Left, Right],
                                       MinimumDistance: 1, IgnoreY: true, Timeout: 2, ApproachedEvent: Yes})",
      R"({name: Ball, position: [-3, 5, 0]},
                 {components: [StandInCharacter: Partner, SkeletonRoot],
                  children: [{name: Left, position: [-3, 0, 0]}, {name: Right, position: [3, 0, 0]}]})");
  EXPECT_EQ(level.StateAfter(1.95s), "Do");
  // 2.05 s have now passed, just over the timeout of 2 s, and running out of time sends no
  // ApproachedEvent.
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  level.Fsm().SendEvent("AGAIN");
  // The second entry must count its time from zero, or the wait would be over at once.
  EXPECT_EQ(level.StateAfter(1s), "Do");
  // 0.9 from the middle is within the minimum distance of 1.
  level.Find("Ball")->SetPosition({0.9f, 5, 0});
  EXPECT_EQ(level.StateAfter(0.02s), "Yes");
}

TEST(SceneObjectIsActive, WatchesTheObjectsOwnFlag) {
  // Box stays inactive throughout, so Lamp never becomes active in the scene. Only a check of
  // Lamp's own flag can lead to Yes.
  Level level("SceneObjectIsActive: {TargetSceneObject: Box/Lamp, TrueEvent: Yes, EveryFrame: true}",
              "{name: Box, active: false, children: [{name: Lamp, active: false}]}");
  EXPECT_EQ(level.StateAfter(0.1s), "Do");
  level.Find("Lamp")->SetActive(true);
  EXPECT_EQ(level.StateAfter(0.02s), "Yes");
}

TEST(AdvancedActivateSceneObject, CopiesThePoseOnlyWhenActivating) {
  // The null ahead of On has to be skipped without ending the loop. Both actions name Mark, so Off
  // keeping its own position shows that deactivating ignores SyncObject.
  Level level(R"(AdvancedActivateSceneObject: {Objects: [null, On], SyncObject: Mark},
                 AdvancedActivateSceneObject: {Activate: false, Objects: [Off], SyncObject: Mark})",
              "{name: On, active: false}, name: Off, {name: Mark, position: [1, 2, 3], scale: 2}");
  level.Step();
  EXPECT_TRUE(level.Find("On")->IsActive());
  EXPECT_EQ(level.Find("On")->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(level.Find("On")->LocalScale(), Vector3(2));
  EXPECT_FALSE(level.Find("Off")->IsActive());
  EXPECT_EQ(level.Find("Off")->LocalPosition(), Vector3());
}

TEST(AdvancedRandomBool, DrawsInProportionToItsWeights) {
  // The first weight is for false and the second for true, and two zero weights give false. With 3
  // and 1 a quarter of the 400 draws, about 100, should be true. The standard deviation is near
  // 8.7, so the limits of 70 and 130 leave about three and a half of them on either side.
  for (const auto& [weights, least, most] :
       {std::tuple{"0, 1", 400, 400}, {"1, 0", 0, 0}, {"0, 0", 0, 0}, {"3, 1", 70, 130}}) {
    Level level(Format("AdvancedRandomBool: {{Weights: [{0}], StoreResult: $Drawn}}", weights), "",
                "bool Drawn: false");
    int trues = 0;
    for (int i = 0; i < 400; ++i) {
      // Each entry into Do draws once, and the result is read without a step in between.
      level.Fsm().SendEvent("AGAIN");
      trues += level.Variable<bool>("Drawn");
    }
    EXPECT_THAT(trues, testing::AllOf(testing::Ge(least), testing::Le(most))) << weights;
  }
}

TEST(AnimatorActions, DriveTheCharacterAndWaitForItsState) {
  // The jump needs both parameters, one set through the Animator itself and the other through the
  // Partner reference, so it fails if either way of naming the target does. CheckName includes the
  // layer, as in Base.Jumping.
  Level level(R"(AdvancedSetAnimatorBool: {Animator: Her, ParamName: Awake, ParamBool: true},
                 AdvancedSetAnimatorTrigger: {ReferenceType: Partner, Trigger: Jump},
                 AdvancedGetAnimatorCurrentStateInfoIsName: {ReferenceType: Partner, CheckName: Base.Jumping, IsMatching: $Match,
                                                             NameMatchEvent: Yes, everyFrame: true})",
              R"({name: Her, components: [StandInCharacter: Partner, Animator: {controller: {
                   parameters: {Awake: Bool, Jump: Trigger},
                   layers: [{name: Base, states: [{name: Idle, transitions: [{to: Jumping, when: [Awake, Jump], duration: 0.5}]},
                                                  {name: Jumping}]}]}}]})",
              "bool Match: true");
  // After 0.25 s the blend of 0.5 s is only half done, and Idle still counts as the current state.
  EXPECT_EQ(level.StateAfter(0.25s), "Do");
  // Match starts as true, so false here shows that the action also writes a result that does not
  // match.
  EXPECT_FALSE(level.Variable<bool>("Match"));
  EXPECT_EQ(level.StateAfter(0.5s), "Yes");
  EXPECT_TRUE(level.Variable<bool>("Match"));
}

TEST(RigidbodyActions, PushOnceForEachPhysicsStepInTheChosenSpace) {
  // Steady starts kinematic and can only be pushed once the first action has released it. Spun
  // gets both ForceVector and ForceX, and the vector must win.
  Level level(
      R"(AdvancedSetIsKinematic: {TargetObject: Steady}, AdvancedSetDrag: {TargetObject: Spun, Drag: 0.5},
                 AdvancedAddForce: {TargetObject: Steady, ForceZ: 1, ApplySpace: Self, ForceMode: VelocityChange, EveryFrame: true},
                 AdvancedAddForce: {TargetObject: Spun, ForceVector: [0, 0, 1], ForceX: 50, ForcePosition: [0, 9.4, 0], ForceMode: Impulse})",
      R"({name: Steady, rotation: [0, 90, 0], components: [SphereCollider, Rigidbody: {useGravity: false, isKinematic: true}]},
                 {name: Spun, position: [0, 9, 0], components: [SphereCollider, Rigidbody: {useGravity: false}]})");
  level.Run(1s);
  // A quarter turn about y points Steady's own z axis along world x. Each physics step adds 1 to
  // the speed, and the tolerance admits 50 or 51 pushes in the second.
  EXPECT_NEAR(level.Find<Rigidbody>("Steady")->Velocity().x, 50.5, 1.1);
  const auto spun = level.Find<Rigidbody>("Spun");
  EXPECT_NEAR(spun->Velocity().x, 0, 1e-4);
  // Spun is pushed once. A speed of 1 under a drag of 0.5 falls to about 0.61 within a second,
  // while without drag it would stay at 1.
  EXPECT_NEAR(spun->Velocity().z, 0.55, 0.1);
  // The push along z acts 0.4 above the centre, which makes a positive spin about x.
  EXPECT_GT(spun->AngularVelocity().x, 1);
}

TEST(AdvancedRotate, TurnsEvenlyAndEndsExactlyInEitherSpace) {
  // The quarter turn about y makes Lid's own x axis differ from the world's, so the two spaces
  // give different results.
  const Quaternion start = Euler(0, 90, 0);
  for (const bool is_world : {false, true}) {
    // A turn in world space is multiplied from the left, one in the object's own space from the
    // right.
    const auto turned = [&](float degrees) {
      return is_world ? AngleAxis(degrees, Axis::Right) * start : start * AngleAxis(degrees, Axis::Right);
    };
    // The axis has length 2, which must not double the angle. The time of 1.99 s puts the end
    // safely inside the second run of 1 s.
    Level level(Format("AdvancedRotate: {{Target: Lid, RotateAxis: [2, 0, 0], RotateAngle: 90, RotateTime: "
                       "1.99, Space: {0}, FinishedEvent: Yes}}",
                       is_world ? "World" : "Self"),
                "{name: Lid, rotation: [0, 90, 0]}");
    EXPECT_EQ(level.StateAfter(1s), "Do");
    // Half way, 90 * 1 / 1.99 is about 45.2 degrees, within the tolerance around 45.
    EXPECT_LT(Angle(level.Find("Lid")->Rotation(), turned(45)), 0.4f);
    EXPECT_EQ(level.StateAfter(1s), "Yes");
    // The last step passes the end of the rotation time and has to be cut off at 90 degrees.
    EXPECT_LT(Angle(level.Find("Lid")->Rotation(), turned(90)), 0.1f);
  }
}

TEST(AdvancedRotate, TurnsAtOnceWithoutATimeAndSendsNothingIfItsObjectDies) {
  Level level(R"(AdvancedRotate: {Target: Lid, RotateAxis: [0, 1, 0], RotateAngle: 30},
                 AdvancedRotate: {Target: Doomed, RotateAxis: [0, 1, 0], RotateAngle: 30, RotateTime: 1, FinishedEvent: Yes})",
              "name: Lid, name: Doomed");
  level.Step();
  EXPECT_NEAR(level.Find("Lid")->EulerAngles().y, 30, 1e-3);
  // The second rotation is still under way here. It must end without its event, so the machine
  // reaches Finished and not Yes.
  level.Find("Doomed")->Destroy();
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  EXPECT_TRUE(level.Log().Has("対象のオブジェクトが破棄されたため"));
}

TEST(MaterialActions, FollowTheirVariableAndKeepEachOthersValues) {
  // Both actions write to the property block of the same renderer, the float again in every frame.
  // A write that started from an empty block would lose _Where.
  Level level(R"(AdvancedSetMaterialVector3: {Target: Panel, NamedVector3: _Where, Vector3Value: [1, 2, 3]},
                 AdvancedSetMaterialFloat: {Target: Panel, NamedFloat: _Much, FloatValue: $Much, EveryFrame: true})",
              "{name: Panel, components: [MeshRenderer: Cube]}", "float Much: 1");
  level.Step();
  // The change is made after the first step, so only an action that reads its variable again each
  // frame can pass it on.
  level.Variable<float>("Much") = 7;
  level.Step();
  const auto panel = level.Find<Renderer>("Panel");
  EXPECT_EQ(panel->GetPropertyBlock().GetFloat("_Much"), 7);
  EXPECT_EQ(panel->GetPropertyBlock().GetVector("_Where"), Vector4(1, 2, 3, 0));
}

TEST(DebugSetFSMVariable, RemovesItselfAndSetsNothing) {
  // The first component is pointed at a machine and its variable, the second has no settings at
  // all, and both must be gone after one step.
  Level level("",
              "{name: Aid, components: [DebugSetFSMBoolVariable: {_FSM: .., _FSMVariableName: Flag}, "
              "DebugSetFSMIntVariable]}",
              "bool Flag: false");
  level.Step();
  EXPECT_TRUE(level.Find("Aid")->Components().empty());
  EXPECT_FALSE(level.Variable<bool>("Flag"));
}

}  // namespace
}  // namespace test

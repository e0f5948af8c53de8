/*
 * Plays timeline clips that control the partner and checks what they do to her hand, AI, gaze,
 * mouth, footsteps and model. `Load` builds a `Cut` object from a timeline text and fills in its
 * references, and `Play` starts it. The tests then run, pause, resume, stop or deactivate the
 * director partway, because a clip has to leave her in a proper state however it ends. The room
 * and the partner come from the `GazeRoom` base and stay while timelines are replaced.
 */
#include <gtest/gtest.h>

#include "engine/timeline/playable_director.h"
#include "game/body/feet/footstep.h"
#include "game/frame/characters/mesh_root.h"
#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/gaze_room.h"
#include "game/partner/voice/lip_sync_helper.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/timelines/playable_director_state.h"

namespace {

using namespace game;
using namespace test;

class PartnerClips : public testing::Test, public GazeRoom {
 protected:
  /// Replaces the timeline. Its name table has LEFT, IK and GRIP, which is within reach of her right hand.
  void Load(std::string_view timeline) {
    if (Director) Director->Owner().Destroy();
    // Lets the old `Cut` go before another object of that name is loaded and looked up.
    Game.Step();
    Game.Load(engine::Format(R"(
- name: Cut
  components: [PlayableDirector: {{timeline: {0}, references: {{GRIP: Grip}}}}]
  children: [{{name: Grip, position: [0.2, 1, 0.3]}}]
)",
                             timeline));
    Director = Game.Find<engine::PlayableDirector>("Cut");
    Director->SetReferenceValue("LEFT", Game.Find("Left"));
    // One test destroys the partner before it loads a timeline, so there may be no IK to refer to.
    if (Lirra) Director->SetReferenceValue("IK", Lirra->IK());
  }
  void Play(std::string_view timeline) {
    Load(timeline);
    Director->Play();
  }
  engine::IKEffector& Hand() const { return *Lirra->IK()->GetIKEffector(IKManager::EffectorType::RightHand); }

  Ref<engine::PlayableDirector> Director;
};

TEST_F(PartnerClips, AHandReachesStaysAndLetsGo) {
  // Starts half raised to show that the reach blends from the current weight and not from zero:
  // after 1 s of 2 it is at 0.5 + 0.5 * 0.5 = 0.75.
  Hand().PositionWeight = 0.5f;
  Play(R"([ActivatePartnerEffector: {for: 2, _EffectorTarget: $GRIP, _ActivateEffectorType: RightHand},
           DeactivatePartnerEffector: {at: 3, for: 1, _DeactivateEffectorType: RightHand}])");
  Game.Run(1s);
  EXPECT_NEAR(Hand().PositionWeight, 0.75f, 0.01f);
  Game.Run(1.5s);
  EXPECT_EQ(Hand().PositionWeight, 1);
  // The clip does not ask for rotation, so only the position follows the grip.
  EXPECT_EQ(Hand().RotationWeight, 0);
  const Ref<Object> wrist = Game.Find("Partner/Model")->FindRecursive("SKLq_R_Hand");
  EXPECT_LT(engine::Distance(wrist->Position(), Game.Find("Grip")->Position()), 0.01f);
  Game.Run(1s);
  // The time is now 3.5 s, halfway through the release that began at 3 s, so the weight is down
  // from 1 to 0.5.
  EXPECT_NEAR(Hand().PositionWeight, 0.5f, 0.02f);
  Game.Run(1s);
  EXPECT_EQ(Hand().PositionWeight, 0);
  EXPECT_FALSE(Hand().Target);
}

TEST_F(PartnerClips, AReachOfNoDurationIsComplete) {
  Play(
      "[ActivatePartnerEffector: {_EffectorTarget: $GRIP, _ActivateEffectorType: RightHand, _ApplyRotation: "
      "true}]");
  // With no length there is no progress to compute; the weights must go straight to 1.
  Game.Step(2);
  EXPECT_EQ(Hand().PositionWeight, 1);
  EXPECT_EQ(Hand().RotationWeight, 1);
}

TEST_F(PartnerClips, DeactivatingTheTimelineLeavesAReachAsItIsButStillReleasesAHand) {
  Play("[ActivatePartnerEffector: {for: 2, _EffectorTarget: $GRIP, _ActivateEffectorType: RightHand}]");
  Game.Run(1s);
  Director->Owner().SetActive(false);
  // The reach stops where it was, at half weight, and is neither completed nor undone.
  EXPECT_NEAR(Hand().PositionWeight, 0.5f, 0.01f);
  EXPECT_EQ(Game.Log().Take("ActivatePartnerEffector：Playable再生中のDirector非アクティブ"), 1);

  Play("[DeactivatePartnerEffector: {for: 2, _DeactivateEffectorType: RightHand}]");
  Game.Run(1s);
  Director->Owner().SetActive(false);
  EXPECT_EQ(Game.Log().Count("DactivatePartnerEffector："), 1);
  // A release cut off halfway jumps to its end, so that her hand is not left stuck to a target.
  EXPECT_EQ(Hand().PositionWeight, 0);
}

TEST_F(PartnerClips, HerMindsAreOffOnlyWhileTheClipPlays) {
  // A wait this long cannot run out during the test, so an empty chain later means that the clip
  // cleared it.
  const auto wait = std::make_shared<PartnerCommandGeneric>();
  wait->ActionType = PartnerCommandGeneric::ArrivedActionType::Wait;
  wait->WaitTime = 99;
  Lirra->AI()->PushChain("", {wait});
  Play("[DeactivatePartnerAIPlayable: {for: 1, _ClearCommandAIQueue: true}]");
  // Adds two flags: 2 when both the AI and the gaze are on, 0 when both are off.
  const auto minds = [this] { return Lirra->AI()->IsEnabled() + Gaze->IsEnabled(); };
  Game.Step(2);
  EXPECT_EQ(minds(), 0);
  EXPECT_FALSE(Lirra->AI()->CurrentChain());
  Director->Pause();
  // A pause gives both back at once, and resuming has to switch them off again.
  EXPECT_EQ(minds(), 2);
  Director->Resume();
  Game.Step();
  EXPECT_EQ(minds(), 0);
  Game.Run(1s);
  EXPECT_EQ(minds(), 2);

  // This clip is told to leave the AI alone, so when it ends it must not switch on an AI that
  // event mode keeps off.
  Lirra->SetEventMode(true);
  Play("[DeactivatePartnerAIPlayable: {for: 0.1, _DisableCommandAI: false}]");
  Game.Run(0.2s);
  EXPECT_TRUE(Gaze->IsEnabled());
  EXPECT_FALSE(Lirra->AI()->IsEnabled()) << "it restores only what it switched";
}

TEST_F(PartnerClips, SwitchHerModelFootstepsMouthAndLookSpeed) {
  // Switched on first, so that the clip has something to turn off and to restore.
  Lirra->LipSync()->ChangeIsActive(true);
  Play(R"([ActivatePartnerMeshRoot: {}, EnablePartnerFootstep: {_EnableFlag: false},
           DeactivatePartnerLipSyncPlayable: {for: 1}, SetLookAtSpeedScale: {for: 1, _IK: $IK, _LookAtSpeedScale: 3}])");
  Game.Run(0.5s);
  EXPECT_FALSE(Lirra->LipSync()->IsActive());
  EXPECT_EQ(Lirra->IK()->GetSmoothLookAt().LookAtSpeedScale, 3);
  // Now past the 1 s clips. The lip sync and the look speed return to their old values, while the
  // footsteps and the model, set by clips without a length, stay off.
  Game.Run(1s);
  EXPECT_TRUE(Lirra->LipSync()->IsActive());
  EXPECT_EQ(Lirra->IK()->GetSmoothLookAt().LookAtSpeedScale, 1);
  EXPECT_FALSE(Lirra->GetFootstep()->IsEnabled());
  EXPECT_FALSE(Lirra->GetMeshRoot()->Owner().IsActive());

  Game.Load("- components: [LevelFsm: {states: {Showing: {do: [PartnerActivateMeshRoot]}}}]").Step();
  EXPECT_TRUE(Lirra->GetMeshRoot()->Owner().IsActive());
}

TEST_F(PartnerClips, ALookRequestLastsAsLongAsItsClipPlays) {
  Play("[PartnerLookAtRequestPlayable: {for: 1, Target: $LEFT}]");
  Game.Step(2);
  EXPECT_EQ(LookedAt(), "Left");
  Director->Pause();
  Game.Step(2);
  // The request is withdrawn during a pause and made afresh on resuming.
  EXPECT_TRUE(Gaze->IsIdle());
  Director->Resume();
  Game.Step(2);
  EXPECT_EQ(LookedAt(), "Left");
  Game.Run(1s);
  EXPECT_TRUE(Gaze->IsIdle());
}

TEST_F(PartnerClips, ALookRequestTakesItsTargetFromAVariableOrSaysWhyNot) {
  Load("[PartnerLookAtRequestPlayable: {for: 1, Target: $LEFT, _TargetVariableName: Sight}]");
  const auto replay = [this] {
    // Stopping first makes the clip start again, so it looks up its variable anew on each replay.
    Director->Stop();
    Director->Play();
    Game.Step(3);
    return LookedAt();
  };
  // Once a variable name is given, `Target` is no fallback: a failed lookup leaves her looking at
  // nothing, not at `Left`.
  EXPECT_EQ(replay(), "");
  EXPECT_TRUE(Game.Log().Has("Timeline [Cut] に FsmToTimelineVariables が見つかりません。"));
  auto& variables = Director->Owner().AddComponent<FsmToTimelineVariables>();
  EXPECT_EQ(replay(), "");
  EXPECT_TRUE(Game.Log().Has("FSM変数からSightが見つかりません"));
  variables.AddVariable(engine::FsmVariable{"Sight", 3});
  EXPECT_EQ(replay(), "");
  EXPECT_TRUE(Game.Log().Has("FSM変数Sightの型がSceneObjectではありません"));
  // Takes the place of the number stored under the same name, as the replay now finds the object.
  variables.AddVariable(engine::FsmVariable{"Sight", Game.Find("Ahead")});
  EXPECT_EQ(replay(), "Ahead");
}

TEST_F(PartnerClips, ADirectLookOutlastsOnlyATaggedPause) {
  Play("[LookAtTargetPlayable: {for: 9, _IKResolverName: IK, _LookAtTargetObject: $LEFT}]");
  const auto after_a_pause = [this] {
    Director->Resume();
    Game.Step(2);
    EXPECT_EQ(LookedAt(), "Left");
    Director->Pause();
    return LookedAt();
  };
  // An untagged pause lets go of the look, as does one tagged `Stop`. Only the tag `Pause` keeps
  // her eyes on the target.
  EXPECT_EQ(after_a_pause(), "");
  auto& tag = Director->Owner().AddComponent<PlayableDirectorState>();
  tag.SetState(PlayableDirectorState::State::Stop);
  EXPECT_EQ(after_a_pause(), "");
  tag.SetState(PlayableDirectorState::State::Pause);
  EXPECT_EQ(after_a_pause(), "Left");
  // The gaze has no request although she looks at `Left`: this clip steers the look without going
  // through it.
  EXPECT_TRUE(Gaze->IsIdle());
  Director->Stop();
  EXPECT_EQ(LookedAt(), "");
}

TEST_F(PartnerClips, DoNothingWithoutHer) {
  // Destroyed before loading, so the clips never see her, not even at their start.
  Lirra->Owner().Destroy();
  Load(R"([ActivatePartnerEffector: {for: 1, _EffectorTarget: $GRIP}, DeactivatePartnerEffector: {for: 1},
           ActivatePartnerMeshRoot: {}, DeactivatePartnerAIPlayable: {for: 1}, EnablePartnerFootstep: {},
           DeactivatePartnerLipSyncPlayable: {for: 1}, PartnerLookAtRequestPlayable: {for: 1},
           LookAtTargetPlayable: {for: 1}, SetLookAtSpeedScale: {for: 1}])");
  Director->Play();
  // Runs past the end of the 1 s clips, so that their endings also have to cope with her absence.
  Game.Run(1.5s);
  EXPECT_EQ(Game.Log().Count("パートナーが存在していません。：Cut"), 2);
}

}  // namespace

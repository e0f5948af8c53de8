/*
 * Plays effects, voice lines and music from timelines and from a state machine, then looks at the
 * sounds still playing, the lines the voice was given and the calls the music owner noted. Play
 * puts the sound agent, the variables and the player on one object, so a clip that names "." or a
 * variable finds them there. Clips run on game time, so the tests run the game just short of an
 * edge or just past it before they look.
 */
#include <gmock/gmock.h>

#include "engine/timeline/playable_director.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/game_flow.h"
#include "game/frame/sound/sound_agent.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Notes what is asked of the music.
class MusicOwner : public engine::Component, public GameFlow {
 public:
  // The calls in the order they came, with their arguments in the text, so one comparison covers
  // order, count and values.
  std::vector<std::string> Calls;

 private:
  void PlayBGM(const std::string& id, float volume, bool loop, float fade_in_time) override {
    Calls.push_back(engine::Format("play {0} {1} {2} {3}", id, volume, loop, fade_in_time));
  }
  void StopBGM(float fade_out_time) override { Calls.push_back(engine::Format("stop {0}", fade_out_time)); }

  // These give empty answers, since only the two music calls are noted.
  std::string_view AreaName() const override { return {}; }
  std::optional<std::string> ExitTarget(std::string_view, int32_t) const override { return {}; }
  bool IsMonitorDemoPlaying() const override { return false; }
  void BindDisplaysToTimeline(engine::PlayableDirector&) override {}
  void SetResolverReferences(engine::PlayableDirector&) override {}
};

class SoundClips : public testing::Test {
 protected:
  /// The player's object has an agent and the variables Tune ("Music") and Blank ("").
  engine::PlayableDirector& Play(const std::string& timeline) {
    Game.Load(
        "[{name: Show, position: [1, 2, 3], components: [SoundAgent, FsmToTimelineVariables, "
        "{PlayableDirector: {timeline: " +
        timeline + "}}]}]");
    // The variables can be added only once the load has made the component, and they have to be
    // there before Play, because clips at time 0 look them up first thing.
    const auto variables = Game.Find<FsmToTimelineVariables>("Show");
    variables->AddVariable({"Tune", std::string("Music")});
    variables->AddVariable({"Blank", std::string()});
    engine::PlayableDirector& director = *Game.Find<engine::PlayableDirector>("Show");
    director.Play();
    return director;
  }

  SoundRig Rig;
  // Members are initialised in the order of their declaration, so this alias has to stay below
  // Rig.
  TestGame& Game = Rig.Game;
};

TEST_F(SoundClips, AnEffectOutlivesItsClipUnlessToldToStop) {
  Play(R"([
    PlaySEPlayable: {for: 1, _ID: "Step[1-2]", _Locator: .},
    PlaySEPlayable: {for: 1, _ID: "Step[1-2]", _Loop: true},
    PlaySEPlayable: {for: 1, _ID: Long, _StopOnClipEnd: true}])");
  // The clips end at 1 s. Long is still heard at 1.4 s and gone by 1.6 s, so its stop fades out
  // instead of cutting off; the other two go on.
  Game.Run(1.4s);
  // Step[1-2] stands for Step1 or Step2. Two draws give both, in an order that the test leaves
  // open.
  EXPECT_THAT(PlayingSounds(), UnorderedElementsAre("Step1", "Step2", "Long"));
  // Handle 1 belongs to the clip with a locator and sounds from the object's position; handle 2
  // has none and is not spatial at all.
  EXPECT_EQ(Rig.SourceOf(SoundHandle(1)).Owner().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(Rig.SourceOf(SoundHandle(2)).SpatialBlend(), 0);
  Game.Run(0.2s);
  EXPECT_THAT(PlayingSounds(), UnorderedElementsAre("Step1", "Step2"));
}

TEST_F(SoundClips, AnEffectThatWasStoppedDoesNotStopItsChannelAgain) {
  Play(
      "{duration: 2, tracks: [PlaySEPlayable: {for: 0.5, _ID: Long, _StopOnClipEnd: true, _FadeOutTime: "
      "0}]}");
  Game.Run(1s);
  // Long was stopped at 0.5 s without a fade, so its channel is free again and one of these sounds
  // may take it. The timeline ends at 2 s, while they play; a second stop of the old channel would
  // leave fewer than four.
  for (int i = 0; i < 4; ++i) Rig.Sounds->Play2D("Music");
  Game.Run(2s);
  EXPECT_EQ(PlayingSounds().size(), 4u);
}

TEST_F(SoundClips, AVariableReplacesTheIdAndAMissingOneSilencesEffectsAndLines) {
  // The lines start at different times to fix their order. A blank variable reaches the voice as
  // an empty id and a missing one does not reach it, but neither falls back on Long.
  Play(R"([
    PlaySEPlayable: {_ID: Long, _IDVariableName: Tune},
    PlaySEPlayable: {_ID: Long, _IDVariableName: Blank},
    PlaySEPlayable: {_ID: Long, _IDVariableName: Missing},
    PlayVoicePlayable: {at: 0.1, _ID: Long, _IDVariableName: Tune},
    PlayVoicePlayable: {at: 0.2, _ID: Long, _IDVariableName: Blank},
    PlayVoicePlayable: {at: 0.3, _ID: Long, _IDVariableName: Missing},
    PlayVoicePlayable: {at: 0.4, _ID: "Line[7-7]", _Volume: 0.5}])");
  Game.Run(1s);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Music"));
  EXPECT_THAT(Rig.Voice->Lines, ElementsAre("Music", "", "Line7"));
  EXPECT_EQ(Rig.Voice->LastVolume, 0.5f);
}

TEST_F(SoundClips, AnAgentsLoopEndsWithItsClipAndWithAnEarlyStop) {
  auto& director = Play(
      "{duration: 9, tracks: [PlaySoundAgentPlayable: {at: 1, for: 1, _ID: Short, _SourceSoundAgent: ., "
      "_Loop: true}]}");
  // The clip lasts from 1 s to 2 s, yet the loop is heard at 2.9 s and gone by 3.1 s: ending it
  // takes the agent about another second.
  Game.Run(2.9s);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Short"));
  Game.Run(0.2s);
  EXPECT_THAT(PlayingSounds(), IsEmpty());

  director.Stop();
  director.Play();
  // Long is asked of the agent directly, and the clip at 1 s has not begun when the timeline
  // stops. The stop has to silence the agent all the same.
  Game.Find<SoundAgent>("Show")->Play3D("Long");
  Game.Step();
  director.Stop();
  Game.Run(1.1s);
  EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST_F(SoundClips, MusicFallsBackOnItsLiteralIdAndIsStoppedOncePerPlay) {
  MusicOwner& music = Game.Find("Head")->AddComponent<MusicOwner>();
  // The owner must be registered before Play, because the first music clip starts at time 0.
  GameFlow::Register(music);
  auto& director = Play(R"({duration: 1, tracks: [
    PlayBGMPlayable: {_ID: "A[1-2]", _IDVariableName: Missing},
    PlayBGMPlayable: {at: 0.3, _IDVariableName: Tune, _Volume: 0.5, _Loop: false},
    StopBGMPlayable: {at: 0.6}]})");
  director.SetWrapMode(engine::PlayableDirector::WrapMode::Loop);
  // With a looped length of 1 s, this passes the clips at 0, 0.3, 0.6, 1, 1.3 and 1.6 s. The stop
  // at 1.6 s is absent from the calls, since a stop acts once per Play, not once per round. The
  // missing variable is logged in both rounds.
  Game.Run(1.9s);
  EXPECT_THAT(music.Calls, ElementsAre("play A[1-2] 1 True -1", "play Music 0.5 False -1", "stop 1",
                                       "play A[1-2] 1 True -1", "play Music 0.5 False -1"));
  EXPECT_EQ(Game.Log().Count("FSM変数からMissingが見つかりません。SceneObject=Show"), 2);
}

TEST_F(SoundClips, ALineFollowsTheLanguage) {
  auto& director = Play("[PlayMultiLanguageVoice: {_VoiceIdPrefix: V}]");
  Game.Run(0.1s);
  // Without a caption manager the clip complains but still speaks, with the bare prefix as its id.
  // That is the "V" in the lines at the end.
  EXPECT_TRUE(Game.Log().Has("PlayMultiLanguageVoice：CaptionManagerが存在しません"));

  Game.Load(
          R"([{components: [CaptionManager: {_CaptionSO: {_List: [{Id: LANGUAGE_TABLE, Captions: [en, ja]}]}}]}])")
      .Step();
  CaptionManager::Instance()->SetLanguage("ja");
  director.Play();
  Game.Run(0.1s);
  EXPECT_THAT(Rig.Voice->Lines, ElementsAre("V", "Vja"));
}

TEST(PlaySEAction, DrawsFromTheSharedRoundAndFinishesEvenWithNothingToPlay) {
  SoundRig rig;
  // The first action has no id and so nothing to play, yet it must finish or the machine would
  // never reach Second. One draw falls in either state, and together they give Step1 and Step2, so
  // the round is not kept per action or per state.
  rig.Game.Load(R"(
- components:
    - LevelFsm:
        states:
          First: {do: [PlaySEAction, PlaySEAction: "Step[1-2]"], next: Second}
          Second: {do: [PlaySEAction: {ID: "Step[1-2]", Locator: ., Volume: 0}]}
)");
  rig.Game.Step(3);
  EXPECT_THAT(PlayingSounds(), UnorderedElementsAre("Step1", "Step2"));
  EXPECT_EQ(rig.SourceOf(SoundHandle(1)).Volume(), 1);
  EXPECT_EQ(rig.SourceOf(SoundHandle(1)).SpatialBlend(), 0);
  // A volume of 0 is kept as given and not taken for an unset one, which would be 1 as on handle
  // 1.
  EXPECT_EQ(rig.SourceOf(SoundHandle(2)).Volume(), 0);
  EXPECT_GT(rig.SourceOf(SoundHandle(2)).SpatialBlend(), 0);
}

}  // namespace
}  // namespace game

/*
 * Checks which steps a timeline sends to its clips, and in what order, as it plays, pauses, jumps,
 * loops and stops. Load builds a director from a piece of YAML whose Probe clips record what
 * happens to them, and the tests then drive the director and the game's clock. Steps hands over
 * the record and empties it, so a bare call discards what came before. Play itself sends nothing:
 * the first steps come with the next frame.
 */
#include "engine/timeline/probed_timeline.h"
#include "support/allocations.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Playback = ProbedTimeline;

TEST_F(Playback, EndingClipsPauseBeforeStartingOnesPlayAndAJumpedClipGetsBothSteps) {
  // At 72 frames a second, blink (1.501 to 1.511) lies between the frames at 1.500 and 1.514, so a
  // single frame must both play and end it. Listing b before a shows that the steps follow time
  // and not the order in the text.
  Load(
      R"(timeline: [Probe: {name: b, at: 1, for: 1}, Probe: {name: a, for: 1}, Probe: {name: blink, at: 1.501, for: 0.01}])");
  Director->Play();
  EXPECT_THAT(Steps(), IsEmpty());
  Game.Run(1s);
  EXPECT_THAT(Steps(), ElementsAre("a play", "a end 1.00", "b play"));
  // The timeline is playing already, so this must not start it over: no second "a play" follows.
  Director->Play();
  Game.Run(1s);
  EXPECT_THAT(Steps(), ElementsAre("blink play", "blink end 0.01", "b end 1.00", "a stop", "b stop",
                                   "blink stop", "Stopped"));
  EXPECT_EQ(Director->State(), PlayableDirector::PlayState::Paused);
  EXPECT_EQ(Director->Time(), 0);
}

TEST_F(Playback, OnlyStartedClipsArePausedAndAgainWhenThePausedTimelineStops) {
  Load("timeline: [Probe: {name: a, for: 2}, Probe: {name: late, at: 1.5, for: 1}]");
  Director->Play();
  Game.Run(0.5s);
  Director->Pause();
  Game.Run(3s);
  Director->Play();
  Game.Run(0.5s);
  Director->Pause();
  // Time stood still for the 3 s of the pause, so a goes on from 0.50. The clip "late" had not
  // begun and is not told of the pauses.
  EXPECT_THAT(Steps(), ElementsAre("a play", "a suspend 0.50", "a play", "a suspend 1.00"));

  Director->Stop();
  Director->Stop();
  Director->Resume();
  Game.Step();
  // Stopping ends the suspended clip first and then tells all clips, even the one that never
  // played. The second Stop and the Resume add nothing.
  EXPECT_THAT(Steps(), ElementsAre("a end 1.00", "a stop", "late stop", "Stopped"));
}

TEST_F(Playback, APausedGameSendsNoStepAndASteadyFrameAllocatesNothing) {
  Load("timeline: [Probe: {name: a, for: 2}]");
  Game.Pause();
  Director->Play();
  Game.Run(3s);
  EXPECT_THAT(Steps(), IsEmpty());
  EXPECT_TRUE(Director->IsPlaying());
  Game.Resume();
  // Gets the clip's start out of the way. The second measured below ends well before the clip
  // does, so it holds steady frames alone.
  Game.Step(2);
  EXPECT_THAT(Steps(), ElementsAre("a play"));
  EXPECT_EQ(CountAllocations([&] { Game.Run(1s); }), 0);
}

TEST_F(Playback, HoldStaysInItsLastClipAndLoopStartsOver) {
  Load("wrapMode: Hold, timeline: [Probe: {name: a, for: 1}, Probe: {name: mark, at: 1}]");
  Director->Play();
  Game.Run(3s);
  // The clip "mark" has no length and sits on the timeline's very end, yet it is still played
  // before the time is held at 1.
  EXPECT_THAT(Steps(), ElementsAre("a play", "mark play", "mark end 0.00"));
  EXPECT_TRUE(Director->IsPlaying());
  EXPECT_EQ(Director->Time(), 1);

  Director->Stop();
  Steps();
  Director->SetWrapMode(PlayableDirector::WrapMode::Loop);
  Director->Play();
  Game.Run(1.25s);
  // Starting over is no stop: the round ends without "a stop" or "Stopped", and the 0.25 s left
  // over count for the next one.
  EXPECT_THAT(Steps(), ElementsAre("a play", "a end 1.00", "mark play", "mark end 0.00", "a play"));
  EXPECT_NEAR(Director->Time(), 0.25, 1e-5);
}

TEST_F(Playback, SettingTheTimeSkipsWhatLiesBetweenAndRewindsToo) {
  Load(
      "timeline: [Probe: {name: a, for: 1}, Probe: {name: b, at: 1, for: 1}, Probe: {name: c, at: 2, for: "
      "1}]");
  Director->Play();
  Game.Step();
  Director->SetTime(2);
  Game.Step();
  // The clip b gets no step at all, unlike a short clip that a frame merely passes over. The clip
  // a is ended at its full length although it ran for just a frame.
  EXPECT_THAT(Steps(), ElementsAre("a play", "a end 1.00", "c play"));
  Director->SetTime(1.5);
  Game.Step();
  // Going back before the start of c ends it at 0.00, not at a negative time.
  EXPECT_THAT(Steps(), ElementsAre("c end 0.00", "b play"));
}

TEST_F(Playback, AClipMayStopRestartRebuildOrDeactivateItsOwnTimeline) {
  const std::vector<std::string> stopped{"b end 0.01", "a stop", "b stop", "Stopped"};
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"Stop", stopped},
      {"Deactivate", stopped},
      {"Destroy", stopped},
      {"Stop, Play", stopped},
      {"Rebuild", {"b end 0.01", "a stop", "b stop"}},
      {"Pause", {"b suspend 0.01"}},
  };
  // Copied, not referenced, because the steps common to all cases are put in front of the expected
  // ones.
  for (auto [asks, expected] : cases) {
    Load(Format("timeline: [Probe: {{name: a, asks: [{0}]}}, Probe: {{name: b, for: 9}}]", asks));
    Director->Play();
    Game.Step();
    // What a asks for takes effect only after b has played too, so b ends or is suspended one
    // frame in, at 1/72 s, written as 0.01.
    expected.insert(expected.begin(), {"a play", "a end 0.00", "b play"});  // the evaluation comes first
    EXPECT_EQ(Steps(), expected) << asks;
    if (asks == "Destroy") {
      EXPECT_FALSE(Director);
      // The Ref is empty now, and the checks and the clearing up below would go through it.
      continue;
    }
    EXPECT_EQ(Director->IsPlaying(), asks == "Stop, Play" || asks == "Rebuild") << asks;
    Director->Owner().SetActive(false);
    Director->Owner().Destroy();
    Game.Step();
    Steps();
  }
}

TEST_F(Playback, ALoopThatItsLastClipStopsDoesNotBeginAnotherRound) {
  Load("wrapMode: Loop, timeline: [Probe: {name: first}, Probe: {name: last, at: 1, asks: [Stop]}]");
  Director->Play();
  // A full second remains after the stop, time enough for another "first play" if the loop went
  // on.
  Game.Run(2s);
  EXPECT_THAT(Steps(), ElementsAre("first play", "first end 0.00", "last play", "last end 0.00", "first stop",
                                   "last stop", "Stopped"));
}

TEST_F(Playback, AReferenceIsTheTablesEntryElseItsDefaultElseNone) {
  Load("timeline: [Probe: {name: a, target: {name: WAY, default: Door}}, Probe: {name: b, target: $WAY}]");
  // Neither clip has a length, so one step plays the whole timeline and the next call starts
  // afresh. Only the play steps are kept, as they name the target.
  const auto play = [&] {
    Director->Play();
    Game.Step();
    auto steps = Steps();
    std::erase_if(steps, [](const std::string& step) { return step.find("play") == step.npos; });
    return steps;
  };
  Game.Find("Door")->SetParent(nullptr);  // paths were followed at loading
  EXPECT_THAT(play(), ElementsAre("a play Door", "b play"));
  Director->SetReferenceValue("WAY", Game.Find("Gate"));
  EXPECT_THAT(play(), ElementsAre("a play Gate", "b play Gate"));
  // An entry that holds nothing is still an entry and hides the default; only clearing it brings
  // Door back.
  Director->SetReferenceValue("WAY", nullptr);
  EXPECT_THAT(play(), ElementsAre("a play", "b play"));
  Director->ClearReferenceValue("WAY");
  EXPECT_THAT(play(), ElementsAre("a play Door", "b play"));
}

TEST_F(Playback, PlayingOnActivationStillSeesNamesGivenRightAfterIt) {
  Load("playOnActivation: true, timeline: [Probe: {name: a, for: 1, target: $WAY}]");
  EXPECT_TRUE(Director->IsPlaying());
  // Load has already activated the director, but its clips look up the name no earlier than the
  // first frame.
  Director->SetReferenceValue("WAY", Game.Find("Gate"));
  Game.Step();
  EXPECT_THAT(Steps(), ElementsAre("a play Gate"));
}

TEST_F(Playback, PlayersOfOneFileShareItsMutesButNotItsTargets) {
  Game.Provide("Shared", R"(
Timeline:
  - ProbeTrack: {name: Main, clips: [{name: a, for: 1, target: Door}]}
  - GroupTrack: {muted: true, tracks: [Probe: {name: silent, for: 1}]}
)");
  Load("timeline: Shared");
  Object& copy = Director->Owner().Copy();
  // Renamed so that the steps tell which of the two players found which Door.
  copy.Find("Door")->SetName("CopiedDoor");
  Director->Play();
  copy.GetComponent<PlayableDirector>()->Play();
  Game.Step();
  EXPECT_THAT(Steps(), ElementsAre("a play Door", "a play CopiedDoor"));

  // Set through one player, the mute must also silence the other, since both play the same tracks.
  // Running on for 1 s first lets the clips in progress finish.
  Director->OutputTracks()[0]->SetMuted(true);
  Game.Run(1s);
  Steps();
  copy.GetComponent<PlayableDirector>()->Play();
  Game.Run(2s);
  EXPECT_THAT(Steps(), IsEmpty());
}

TEST(TimelineContent, EachMistakeIsReportedAtItsLineAndTheTimelineStillPlays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Porbe: {}", "unknown track or clip 'Porbe'"},
      {"Probe", "expected one track, group or clip"},
      {"Probe: {at: -1}", "expected a time"},
      {"Probe: {for: .inf}", "expected a time"},
      {"Probe: {typo: 1}", "Probe has no key"},
      {"Probe: {target: Typo}", "there is no object"},
      {"ProbeTrack: {binding: Typo}", "there is no object"},
      {"GroupTrack: {clips: []}", "GroupTrack has no key"},
      {"AnimationPlayableAsset: {}", "AnimationPlayableAsset needs"},
  };
  for (const auto& [entry, mistake] : cases) {
    TestGame game;
    game.Register<ProbeTrack>();
    // The doubled braces come out of Format as single ones. The director stands on the second line
    // of this text, which is the line that the message must name.
    game.Load(Format("- components:\n    - PlayableDirector: {{playOnActivation: true, timeline: [{0}]}}",
                     entry))
        .Step(2);
    EXPECT_EQ(game.Log().Take(Format(":2: {0}", mistake)), 1) << entry;
  }
}

}  // namespace
}  // namespace test

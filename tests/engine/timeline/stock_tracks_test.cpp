/*
 * Plays timelines built from the engine's tracks and checks what they do to scene objects,
 * particles and nested players. Game.Run moves the clock of the player Cut, and probe clips note
 * their steps in one shared journal. Steps() empties that journal as it reads, so an expected list
 * holds only what came since the previous call.
 */
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/timeline/probed_timeline.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using StockTracks = ProbedTimeline;

// long runs from 0 to 1, while first and last have no length, so last sits exactly on the
// timeline's end.
constexpr std::string_view Nested = R"(
  {name: Inner, active: false, components: [PlayableDirector: {timeline: [
    Probe: {name: first, at: 0.25}, Probe: {name: long, for: 1}, Probe: {name: last, at: 1}]}]})";

TEST_F(StockTracks, ActivationFollowsItsClipsAndANewBindingAtOnce) {
  Load("timeline: [ActivationTrack: {binding: Door, clips: [{at: 1, for: 1}, {at: 3, for: 1}]}]");
  Director->Play();
  // Samples fall at 0.5, 1.5 and 2.5 s: before, inside and after the first clip. The loop leaves
  // the clock at 3, where the second clip begins.
  for (const bool expected : {false, true, false}) {
    Game.Run(0.5s);
    EXPECT_EQ(Game.Find("Door")->IsActive(), expected) << Director->Time();
    Game.Run(0.5s);
  }
  Game.Find("Gate")->SetActive(false);
  Director->SetGenericBinding(*Director->OutputTracks()[0], Game.Find("Gate"));
  Game.Run(2s);
  EXPECT_TRUE(Game.Find("Gate")->IsActive()) << "its last clip lasts to the end";
}

TEST_F(StockTracks, ANestedPlayerFollowsTheClipToItsVeryEndAndPausesWithIt) {
  Load("timeline: {duration: 3, tracks: [ControlPlayableAsset: {at: 1, for: 1, source: Inner}]}", Nested);
  const auto inner = Game.Find<PlayableDirector>("Inner");
  Director->Play();
  Game.Run(1.5s);
  EXPECT_NEAR(inner->Time(), 0.5, 1e-5);
  Director->Pause();
  Game.Run(1s);
  EXPECT_THAT(Steps(), ElementsAre("long play", "first play", "first end 0.00", "long suspend 0.50"));

  Director->Resume();
  // This reaches 2.5 s, past the clip's end at 2 but short of the outer duration of 3, so it is
  // the clip that ends and deactivates Inner.
  Game.Run(1s);
  EXPECT_THAT(Steps(), ElementsAre("long play", "long end 1.00", "last play", "last end 0.00", "long stop",
                                   "first stop", "last stop"));
  EXPECT_FALSE(inner->Owner().IsActive());
}

TEST_F(StockTracks, ARebuildDoesNotReplayWhatANestedPlayerHasPassed) {
  Load("timeline: [ControlPlayableAsset: {for: 1, source: Inner}]", Nested);
  Director->Play();
  Game.Run(0.5s);
  Director->RebuildGraph();
  // Drops the steps noted so far. Inner stands at 0.5 s, past first at 0.25, so only long may play
  // again.
  Steps();
  Game.Run(0.25s);
  EXPECT_THAT(Steps(), ElementsAre("long play"));
  EXPECT_NEAR(Game.Find<PlayableDirector>("Inner")->Time(), 0.75, 1e-5);
}

TEST_F(StockTracks, PlayersThatControlEachOtherEndAndParticlesRunForTheClip) {
  Load("timeline: [ControlPlayableAsset: {for: 1, source: ., searchHierarchy: true}]", R"(
    {name: Inner, components: [ParticleSystem: {main: {playOnEnable: false}},
                               PlayableDirector: {timeline: [ControlPlayableAsset: {for: 2, source: ..}]}]})");
  const auto particles = Game.Find<ParticleSystem>("Inner");
  Director->Play();
  Game.Run(0.5s);
  EXPECT_TRUE(particles->IsEmitting());
  Game.Run(0.6s);
  EXPECT_FALSE(particles->IsEmitting());
  EXPECT_THAT(Steps(), ElementsAre("Stopped"));
}

TEST_F(StockTracks, AnAnimationHoldsItsPoseWhilePausedAndEndsExactlyOnItsLastKey) {
  Load(R"(timeline: [AnimationTrack: {binding: Door, clips: [{speed: 2, clip: {
            events: [{time: 1, name: Halfway}],
            tracks: [{property: position, keys: [[0, [0, 0, 0]], [2, [0, 4, 0]]]}]}}]}])",
       "{name: Door, components: [Animator]}");
  const auto door = Game.Find("Door");
  int events = 0;
  Game.Find<Animator>("Door")->OnEvent.Add([&events](const std::string&) { ++events; });
  EXPECT_EQ(Director->Duration(), 1);
  Director->Play();
  Game.Run(0.75s);
  Director->Pause();
  door->SetLocalPosition({9, 9, 9});
  Game.Run(1s);
  // Speed 2 puts 0.75 s at 1.5 s of the clip, so y is 4 * 1.5 / 2 = 3, written over the 9 even
  // while paused.
  EXPECT_NEAR(door->LocalPosition().y, 3, 1e-4);

  Director->Resume();
  Game.Run(1s);
  EXPECT_NEAR(door->LocalPosition().y, 4, 1e-5);
  EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace test

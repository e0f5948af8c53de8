/*
 * Tests the actions that play, await and mute timelines, the watchdog over a player, and one
 * larger scene that joins them with physics and animation. A level's machine begins in "Do", and
 * the state it goes to tells how the wait ended: "Finished" when the actions ran out, "Yes" when
 * an event was sent. The complaints in the log tell whether a timeline ended by itself or had to
 * be helped.
 */
#include "game/scripting/level.h"
#include "game/scripting/timelines/playable_director_bugfix_patch.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WaitTimeline, EndsWithTheTimelineAndDoesNotCountAPausedGame) {
  // The object starts inactive, so the first action has to activate it before its player can run,
  // and the second one switches it off again at the end.
  Level level(R"(PlayTimelineAction: {TimelineObject: Cut, ActivateOnEnter: true},
                 WaitTimeline: {TimelineObject: Cut, InactivateOnFinished: true, FinishedEvent: Yes})",
              "{name: Cut, active: false, components: [PlayableDirector: {timeline: {duration: 1}}]}");
  EXPECT_EQ(level.StateAfter(0.9s), "Do");
  level.Pause();
  // Five seconds are more than twice the timeline's length, the point at which a wait gives up, so
  // a wait that counted paused time would have left "Do" here.
  EXPECT_EQ(level.StateAfter(5s), "Do");
  level.Resume();
  EXPECT_EQ(level.StateAfter(0.2s), "Yes");
  EXPECT_FALSE(level.Find("Cut")->IsActive());
  EXPECT_THAT(level.Log().Complaints(), IsEmpty());
}

TEST(WaitTimeline, TheWatchdogEndsAHeldTimelineAndStopsItUnlessOverridden) {
  for (const bool overridden : {false, true}) {
    Level level(
        engine::Format(
            "PlayTimelineAction: Cut, WaitTimeline: {{TimelineObject: Cut, UseOverrideStopCallback: {0}}}",
            overridden ? "true" : "false"),
        Cut("wrapMode: Hold, timeline: {duration: 1}"));
    // A held timeline goes on playing after its end at 1 s and does not report a stop. The
    // watchdog has to free the state within the next two steps. Without the override it also stops
    // the player; with it the player still reads as playing a second later.
    EXPECT_EQ(level.StateAfter(1s), "Do");
    level.Step(2);
    EXPECT_EQ(level.State(), "Finished");
    level.Run(1s);
    EXPECT_EQ(level.Director().IsPlaying(), overridden);
    EXPECT_THAT(level.Log().Complaints(),
                ElementsAre(HasSubstr(overridden ? "Playingのまま、強制的にポーズ"
                                                 : "Playingのまま、強制的にストップ")));
  }
}

TEST(WaitTimeline, ATimelineThatNeverReportsTimesOutAtTwiceItsLength) {
  // Nothing plays this timeline, so no end is ever reported. The limit is 2 × 1 s: still waiting
  // at 1.95 s, given up by 2.05 s. The event is sent all the same, and the log gets a complaint.
  Level level("WaitTimeline: {TimelineObject: Cut, FinishedEvent: Yes}", Cut("timeline: {duration: 1}"));
  EXPECT_EQ(level.StateAfter(1.95s), "Do");
  EXPECT_EQ(level.StateAfter(0.1s), "Yes");
  EXPECT_THAT(level.Log().Complaints(), ElementsAre(HasSubstr("タイムアウトしました")));
}

TEST(Watchdog, FollowsAPlayerWhoseTimeMovesWhileItReadsPaused) {
  Level level("", Cut("timeline: {duration: 1}"));
  level.Find("Cut")->AddComponent<game::PlayableDirectorBugfixPatch>();
  engine::PlayableDirector& director = level.Director();
  // Moving the time without Play makes the player look started while it still reads paused, which
  // is the first complaint. The later Play brings it back to playing, which is the second.
  director.SetTime(0.5);
  level.Step(3);
  director.Play();
  level.Run(1s);
  EXPECT_THAT(level.Log().Complaints(),
              ElementsAre(HasSubstr("Pausedなのに再生を開始"), HasSubstr("Playingに戻った")));

  level.Log().Clear();
  // This time no Play follows. The watchdog waits a few steps, complains that the player never
  // came to play, and puts its time back to 0.
  director.SetTime(1);
  level.Step(5);
  EXPECT_THAT(level.Log().Complaints(),
              ElementsAre(HasSubstr("Pausedなのに再生を開始"), HasSubstr("Playingにならないまま")));
  EXPECT_EQ(director.Time(), 0);
}

TEST(Watchdog, LetsATimelineWithoutLengthPlayItsClipsFirst) {
  Level level("",
              Cut("wrapMode: Hold, timeline: [ActivateSceneObjectPlayable: {_TargetObject: A}]", "name: A"));
  level.Find("Cut")->AddComponent<game::PlayableDirectorBugfixPatch>();
  level.Director().Play();  // as a pointer's invoke would: the watchdog's turn comes before the timeline's
  level.Step(2);
  // The clip switches its target off, so an inactive A shows that it acted before the watchdog
  // stopped the player.
  EXPECT_FALSE(level.Find("A")->IsActive());
  EXPECT_FALSE(level.Director().IsPlaying());
}

TEST(SetMuteTimelineTrack, GoesOnFromTheSameTimeWithoutTheTrackAndTheOthersActAgain) {
  Level level("SetMuteTimelineTrack: {PlayableDirectorGO: Cut, TrackNames: [Absent, Late]}",
              Cut(R"(timeline: [ActivateSceneObjectPlayable: {for: 2, _TargetObject: A},
                                GroupTrack: {tracks: [ActivateSceneObjectPlayable: {name: Late, at: 1, _TargetObject: B}]}])",
                  "name: A, name: B"));
  // The machine is held back so that the timeline first runs 0.5 s with its tracks unmuted, and
  // A's clip has already acted.
  level.Fsm().SetEnabled(false);
  level.Director().Play();
  level.Run(0.5s);
  // A is switched on by hand in the middle of its clip. Only a clip that acts anew after the
  // muting can switch it off again.
  level.Find("A")->SetActive(true);
  level.Fsm().SetEnabled(true);
  level.Run(1s);
  // 0.5 s before the muting and 1 s after it make 1.5 s, so the time neither jumped nor began
  // again. B stays active because Late, inside a group, was muted before its clip at 1 s; the name
  // Absent, which fits no track, does not prevent that.
  EXPECT_NEAR(level.Director().Time(), 1.5, 1e-5);
  EXPECT_FALSE(level.Find("A")->IsActive());
  EXPECT_TRUE(level.Find("B")->IsActive());
}

TEST(Room, PlaysANestedTimelineThatPushesABodyAndAnimatesAModelWithNoCodeOfItsOwn) {
  Level level("PlayTimelineAction: Cut, WaitTimeline: Cut", Cut(R"(timeline: [
      InheritableControlPlayableAsset: {at: 0.5, for: 1, source: Inner},
      AnimationTrack: {binding: Figure, clips: [{clip: "Models/Motions.glb#Wave"}]}])",
                                                                R"(
      {name: Figure, template: Models/Lirra.glb, components: [Animator]},
      {name: Ball, components: [SphereCollider, Rigidbody: {useGravity: false}]},
      {name: Inner, components: [PlayableDirector: {timeline: [
        RigidbodyAddForce: {_Rigidbody: ../Ball, _Force: [2, 0, 0], _ForceMode: Impulse}]}]})"));
  const auto hand = level.Find("SKLq_R_Hand");
  // Taken before the first step, while the animation has not moved the hand yet.
  const float resting_height = hand->Position().y;
  EXPECT_EQ(level.StateAfter(1s), "Do");
  EXPECT_GT(std::abs(hand->Position().y - resting_height), 0.1f);
  // The inner timeline starts at 0.5 s. An impulse of 2 gives a body of mass 1 a speed of 2, so
  // half a second later the ball is about 1 along x.
  EXPECT_NEAR(level.Find("Ball")->Position().x, 1, 0.1);
  EXPECT_EQ(level.StateAfter(2s), "Finished");
  EXPECT_THAT(level.Log().Complaints(), IsEmpty());
}

}  // namespace
}  // namespace test

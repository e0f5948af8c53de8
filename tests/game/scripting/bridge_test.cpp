/*
 * Tests how a state machine hands values to timelines: variables go to a bridge component beside
 * the director, while objects, components and movies go into the director's reference table under
 * a name. Whole tables can also be passed on to the players nested in a timeline. The last test
 * covers the saving and restoring of global object variables. The timeline under test sits on Cut,
 * which Director() returns when no name is given.
 */
#include "engine/video/video_clip.h"
#include "game/frame/game_flow.h"
#include "game/frame/util/portable_object.h"
#include "game/scripting/bridge/fsm_bugfix_patch.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/level.h"
#include "game/scripting/timelines/timeline_utils.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(VariableBridge, HandsOverSnapshotsAndAddsItselfOnlyWhenThereIsSomethingToHand) {
  // Plain is played without variables and must not get a bridge, while Cut has two to receive.
  Level level(
      "PlayTimelineAction: Plain, PlayTimelineAction: {TimelineObject: Cut, FsmVariables: [$Line, $Door]}",
      Cut("") + ", {name: Plain, components: [PlayableDirector]}", "string Line: Hello, object Door: Plain");
  level.Step();
  EXPECT_FALSE(level.Find("Plain")->GetComponent<FsmToTimelineVariables>());
  const auto bridge = level.Find<FsmToTimelineVariables>("Cut");
  EXPECT_EQ(*bridge->GetVariable("Door")->As<Ref<Object>>(), level.Find("Plain"));

  // The bridge holds copies, so this change stays unseen until AGAIN enters Do and the action
  // hands the variables over anew.
  level.Variable<std::string>("Line") = "Goodbye";
  EXPECT_EQ(bridge->GetText("Line"), "Hello");
  level.Fsm().SendEvent("AGAIN");
  EXPECT_EQ(bridge->GetText("Line"), "Goodbye");
  // There is one complaint for two entries: the first finds no bridge on Cut, the second finds the
  // one added before.
  EXPECT_THAT(level.Log().Complaints(),
              ElementsAre("Fsm=Logic State=Do：Timeline用の変数配列コンポーネントが存在しません"));
}

TEST(VariableBridge, AMissNamesWhoFilledItAndListsTheTableWhenDebugging) {
  Level level("AddTimelineVariable: {TimelineVariablesObject: Cut, FsmVariableList: [$Gone, $Count]}",
              "{name: Cut, components: [FsmToTimelineVariables: {_IsDebug: true}]}",
              "bool Gone: true, int Count: 3");
  level.Step();
  const auto bridge = level.Find<FsmToTimelineVariables>("Cut");
  // With Gone removed and Count added again under the same name, one entry is left. Its value is
  // 4, as the new entry replaces the old 3.
  bridge->RemoveVariable("Gone");
  bridge->AddVariable(FsmVariable{"Count", 4});
  EXPECT_EQ(bridge->GetVariable("Gone"), nullptr);
  // The message can still name the machine and state that filled the table, although the entry
  // itself is gone.
  EXPECT_TRUE(level.Log().Has("Cut：変数名[Gone]は存在しません (FSM Logic State Do)"));
  EXPECT_TRUE(level.Log().Has("Dictionary Size = 1"));
  EXPECT_TRUE(level.Log().Has("  Count = 4"));
}

TEST(TimelineSetReferenceValue, StoresTheComponentOrAnEmptyEntry) {
  // Box has a PortableObject but no Animator, so the second action finds nothing to store.
  Level level(
      R"(TimelineSetReferenceValue: {TimelineObject: Cut, ReferenceID: PROP, ReferenceObject: Box, ReferenceType: PortableObject},
                 TimelineSetReferenceValue: {TimelineObject: Cut, ReferenceID: ACTOR, ReferenceObject: Box, ReferenceType: Animator})",
      Cut("references: {ACTOR: .}") + ", {name: Box, components: [PortableObject]}");
  level.Step();
  EXPECT_EQ(level.Director().GetReferenceValue<PortableObject>("PROP"), level.Find<PortableObject>("Box"));
  // The dereference relies on the entry being there. ACTOR, which started with a reference, has
  // been overwritten with an empty value and not removed.
  EXPECT_FALSE(*level.Director().FindReferenceValue("ACTOR"));
}

/// Notes the players to which it was asked to bind the displays.
struct MonitorFlow : Entity, GameFlow {
  // This is the one call that is recorded; the others do nothing or answer with an empty value.
  void BindDisplaysToTimeline(PlayableDirector& director) override { Bound.push_back(director.Name()); }
  std::string_view AreaName() const override { return {}; }
  std::optional<std::string> ExitTarget(std::string_view, int32_t) const override { return {}; }
  void PlayBGM(const std::string&, float, bool, float) override {}
  void StopBGM(float) override {}
  bool IsMonitorDemoPlaying() const override { return false; }
  void SetResolverReferences(PlayableDirector&) override {}

  std::vector<std::string> Bound;
};

TEST(ReferenceTables, ReachTheNestedPlayersOfInheritableClipsOnlyAtTheNextPlay) {
  // Hidden is inactive and only a child of the clip's source, so it is found by the search through
  // the hierarchy alone. Unbound lies in a group track and opts out of the displays, Excluded opts
  // out of updates, and Ordinary is used by a clip of another type.
  Level level("", Cut(R"(timeline: [
      InheritableControlPlayableAsset: {for: 1, source: Parent, searchHierarchy: true},
      GroupTrack: {tracks: [InheritableControlPlayableAsset: {for: 1, source: Unbound, _IsBindMonitors: false}]},
      InheritableControlPlayableAsset: {for: 1, source: Excluded, updateDirector: false},
      ControlPlayableAsset: {for: 1, source: Ordinary}])",
                      R"(
      {name: Parent, children: [{name: Hidden, active: false, components: [PlayableDirector]}]},
      {name: Unbound, components: [PlayableDirector]}, {name: Excluded, components: [PlayableDirector]},
      {name: Ordinary, components: [PlayableDirector]})"));
  MonitorFlow flow;
  // The flow has to be registered before Play, which is when the displays are bound.
  GameFlow::Register(flow);
  const auto table = [&](std::string_view object) {
    return std::make_shared<ReferenceTable>(ReferenceTable{{"KEY", level.Find(object)}});
  };
  const auto key_of = [&](std::string_view player) {
    return level.Director(player).GetReferenceValue<Object>("KEY");
  };

  // The last argument decides whether nested players get the table too. The second call passes
  // false, so it replaces KEY on Cut but leaves Logic as the value waiting for the nested ones.
  TimelineUtils::SetReferenceValues(level.Director(), table("Logic"), true);
  TimelineUtils::SetReferenceValues(level.Director(), table("Parent"), false);
  EXPECT_EQ(key_of("Cut"), level.Find("Parent"));
  // Nothing has reached Hidden yet, because the table is only passed on when Cut plays.
  EXPECT_FALSE(key_of("Hidden"));

  level.Director().Play();
  EXPECT_EQ(key_of("Hidden"), level.Find("Logic"));
  EXPECT_EQ(key_of("Unbound"), level.Find("Logic"));
  EXPECT_FALSE(key_of("Excluded"));
  EXPECT_FALSE(key_of("Ordinary"));
  EXPECT_THAT(flow.Bound, ElementsAre("Hidden"));
}

TEST(TimelineSetReferenceVideoClip, EachEntryWaitsForItsOwnMovieAndGivesUpOnAMissingOne) {
  Level level(
      "TimelineSetReferenceVideoClip: {TimelineObject: Cut, VideoClipName: $Movie, Loader: Loader, "
      "SucceededEvent: Yes}",
      Cut("") + ", {name: Loader, components: [AssetBundleLoader]}", "string Movie: intro");
  // The name has to be set before the event, since the action reads it as Do is entered.
  const auto enter_with = [&](std::string movie) {
    level.Variable<std::string>("Movie") = std::move(movie);
    level.Fsm().SendEvent("AGAIN");
  };
  const auto stored = [&](std::string_view name) {
    const auto clip = level.Director().GetReferenceValue<VideoClip>(name);
    return clip ? clip->Name() : "none";
  };
  EXPECT_EQ(level.StateAfter(0.5s), "Yes");
  EXPECT_EQ(stored("intro"), "intro");

  // Do is entered again one step later, when credit1 may still be loading. The clip stored under
  // gameover1 must be that movie and not the one asked for before.
  enter_with("credit1");
  level.Step();
  enter_with("gameover1");
  EXPECT_EQ(level.StateAfter(0.5s), "Yes");
  EXPECT_EQ(stored("gameover1"), "gameover1");

  enter_with("absent");
  // A missing movie ends the action without SucceededEvent, so the machine does not wait for ever.
  EXPECT_EQ(level.StateAfter(0.5s), "Finished");
  EXPECT_EQ(stored("absent"), "none");
  EXPECT_TRUE(level.Log().Has("found no movie \"absent\" (SceneObject=Logic State=Do)"));
}

TEST(FsmBugfixPatch, RestoresOnlyTheObjectsThatChangedSinceTheLastSave) {
  Level level("", "name: A, name: B, name: Doomed");
  const Ref<Object> a = level.Find("A"), b = level.Find("B"), none;
  FsmVariables& globals = GlobalFsmVariables();
  // The second save must replace this one. Kept is A from then on, so a restore from the first
  // save would report it.
  globals.Set("Kept", b);
  FsmBugfixPatch::FsmGlobalVarsTempSave();
  globals.Set("Kept", a);
  globals.Set("Lost", a);
  globals.Set("Gained", none);
  globals.Set("Dead", level.Find("Doomed"));
  globals.Set("Flag", false);
  FsmBugfixPatch::FsmGlobalVarsTempSave();

  // The saved object of Dead no longer exists at the restore. It counts as null, like the current
  // value, so there is no change to report.
  level.Find("Doomed")->Destroy();
  level.Step();
  for (const auto* name : {"Lost", "Dead"}) globals.Set(name, none);
  globals.Set("Gained", b);
  globals.Set("Flag", true);
  FsmBugfixPatch::FsmGlobalVarsRestore();
  // Only Gained and Lost differ from the save. Gained goes from B back to null, so a saved null is
  // restored as well.
  EXPECT_THAT(level.Log().Complaints(), ElementsAre(HasSubstr("Gained を回復した： B → (null)"),
                                                    HasSubstr("Lost を回復した： (null) → A")));
  EXPECT_EQ(*globals.Find<Ref<Object>>("Lost"), a);
  EXPECT_FALSE(*globals.Find<Ref<Object>>("Gained"));
  // Flag was saved as false and stays true, because only object variables are restored.
  EXPECT_TRUE(*globals.Find<bool>("Flag"));
}

}  // namespace
}  // namespace test

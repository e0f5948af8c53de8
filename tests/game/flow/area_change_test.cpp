/*
 * Drives whole area changes through a small table of areas and checks what they leave in the save
 * slot, the stored text, the screen fade, the sounds and the log. A test usually starts in a named
 * area, asks for a change through a state machine action or GameUtils, and lets frames run until
 * the change has finished. Leaving an area updates its records, and arriving in one that saves
 * moves the current position to the previous one, so the order of the changes in a test decides
 * what the slot holds at its end. Several tests replace scenes or tables, and do so before the
 * area that uses them is entered.
 */
#include <malloc.h>

#include "engine/storage/key_value_store.h"
#include "game/flow/areas/game_utils.h"
#include "game/flow/areas/room.h"
#include "game/flow/small_areas.h"
#include "game/frame/framework.h"
#include "game/frame/scenes/scene_controller.h"
#include "game/frame/trophies/trophy_manager.h"
#include "game/frame/view/screen_fade.h"
#include "support/hearing.h"
#include "support/sanitizers.h"

namespace game {
namespace {

using namespace test;
using Position = UserData::AreaInfo;
using testing::ElementsAre;

// The raw text in the store, so comparing two of them shows whether anything was written in
// between. It is empty when the slot has not been stored.
std::string StoredSlot() { return engine::Global<engine::KeyValueStore>().GetString("UserData0"); }
Color Fade() { return ScreenFade::Instance()->CurrentColor(); }

// The unknown name is logged, and the game is left with the monitor room loaded, no current room
// and no load still running.
TEST(AreaChange, AnUnknownFirstAreaLeavesTheGameWithNone) {
  SmallAreas game;
  game.Load("- components: [BootScene: {NextSceneName: Attic}]").Run(1s);
  EXPECT_TRUE(game.Log().Has("不明なエリア名です : Attic"));
  EXPECT_TRUE(SceneController::IsSceneLoaded("MonitorRoom"));
  EXPECT_FALSE(game.Manager().IsLoading() || game.Manager().CurrentRoom());
}

TEST(AreaChange, SavesThePositionOfSavingAreasAndLeavesTheOthersAlone) {
  SmallAreas game;
  StartIn(game, "Fork");
  const Position fork{"Fork", std::vector{0, 2}};
  EXPECT_EQ(game.Slot().CurrentAreaInfo, fork);
  // Entering the first area is not leaving another, so no exit may be logged yet.
  EXPECT_FALSE(game.Log().Has("Exit Area"));

  // Exit 0 leads to Cellar. One change has to do three things to the slot: count a clear for Fork,
  // move Fork's position to the previous one, and put Cellar in its place, which has no list of
  // open exits.
  game.Change("{ExitInfoGO: null, ExitNo: 0}");
  EXPECT_EQ(game.Slot().CurrentAreaInfo, (Position{"Cellar", std::nullopt}));
  EXPECT_EQ(game.Slot().PreviousAreaInfo, fork);
  EXPECT_EQ(game.Slot().GetClearCount("Fork"), 1);
  EXPECT_EQ(game.Manager().PreviousAreaName(), "Fork");
  EXPECT_FALSE(SceneController::GetSceneByName("Fork"));

  // Cellar and Porch are one scene, which is open twice for a moment.
  const std::string stored = StoredSlot();
  // Turns false when the old scene is unloaded. With two scenes of one name open, this and the
  // active scene below tell that the older of the two was the one to go.
  const Ref<Room> cellar = game.Manager().CurrentRoom();
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Porch}");
  EXPECT_FALSE(cellar);
  EXPECT_EQ(game.Manager().CurrentRoom()->Owner().GetScene(), SceneController::GetActiveScene().Get());
  EXPECT_EQ(StoredSlot(), stored);
  // Looked at before another frame runs: the request alone, made in an area that does not save,
  // must not write the slot either.
  GameUtils::ChangeAreaByExit(0, Color::Black);
  EXPECT_EQ(StoredSlot(), stored);
}

TEST(AreaChange, FadesOutInTheCallersColourAndStandsStillWhilePaused) {
  SmallAreas game;
  game.Provide("Scenes/Special", RoomScene("_DontFadeInChangeArea: true"));
  StartIn(game, "Fork");
  game.Do("ChangeArea: {ExitNo: 2, FadeColor: [1, 0, 0]}");
  game.Run(1.5s);
  // The action was given three components, and the view is opaque, so alpha has been filled in as
  // 1.
  EXPECT_EQ(Fade(), (Color{1, 0, 0, 1}));
  game.Pause();
  // Far longer than the change needs, so a fade or load that ran on during the pause would have
  // left Fork by now.
  game.Run(5s);
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Fork");
  game.Resume();
  AwaitArea(game, "Porch", 1s);
  game.Run(1.1s);
  EXPECT_EQ(Fade(), Color::Clear);

  game.Change("{AreaChangeType: SpecificScene, SceneOrAreaName: Special}");
  game.Run(2s);
  // The scene asks not to be faded in, so the view is still black long after the 1.1 seconds that
  // were enough for Porch.
  EXPECT_EQ(Fade(), Color::Black);
  EXPECT_EQ(game.Manager().CurrentArea(), nullptr);
  EXPECT_EQ(game.Slot().CurrentAreaInfo->AreaName, "Fork")
      << "entered as a scene, not as the area of that name";
}

TEST(AreaChange, ASecondRequestIsIgnoredButHasCounted) {
  SmallAreas game;
  StartIn(game, "Fork");
  // All three requests come in one go. The first decides where the game goes, but each is counted
  // against Fork: two exits give 2 clears and the game over gives 1.
  game.Do("ChangeArea: {ExitNo: 0}, ChangeArea: {ExitNo: 2}, ChangeArea: GameOver");
  game.FinishChange();
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Cellar");
  EXPECT_EQ(game.Slot().AreaRecords.at(0).second, (UserData::AreaRecord{2, 1}));
}

// Each request lacks its target or names one that cannot be found. The action still has to reach
// Done, or the state machine that asked would hang.
TEST(AreaChange, ABadRequestLogsCountsNothingAndFinishes) {
  SmallAreas game;
  StartIn(game, "Fork");
  const std::pair<const char*, const char*> cases[] = {
      {"{ExitNo: null}", "出口番号が指定されていません(ExitNo=-1)"},
      {"{ExitInfoGO: .}", "出口番号が指定されていません(ExitNo=-1)"},
      {"{ExitNo: 1}", "Nowhereは存在しません"},
      {"SpecificScene", "移動先のシーン名が指定されていません"},
      {"SpecificArea", "移動先のエリア名が指定されていません"},
      {"Restart", "移動先のエリア名が指定されていません"}};
  for (const auto& [fields, message] : cases) {
    EXPECT_EQ(game.Do(engine::Format("ChangeArea: {0}", fields)), "Done");
    EXPECT_EQ(game.Log().Take(message), 1) << fields;
  }
  EXPECT_FALSE(game.Manager().IsLoading());
  EXPECT_TRUE(game.Slot().AreaRecords.empty());
}

// An action that waited for the missing manager would leave its state machine in Acting, so Done
// is expected from each of them.
TEST(AreaChange, EveryFlowActionFinishesWithoutAGameManager) {
  SmallAreas game;
  StartIn(game, "Fork");
  game.Manager().Destroy();
  game.Step();
  for (const char* action :
       {"ChangeArea: AreaExit", "ChangeArea: GameOver", "ChangeArea: Restart", "ChangeArea: Continue",
        "UpdateTrophy: AreaClear", "GameOverVideoIsSkip", "GetGameOverVideoName: $Text", "IsRestartedArea",
        "SelectRestartArea", "StopRoomEnvSound"}) {
    EXPECT_EQ(game.Do(action), "Done") << action;
  }
}

TEST(AreaChange, AFailedChangeLeavesTheViewFadedAndTheWayOpen) {
  SmallAreas game;
  StartIn(game, "Fork");
  // No scene of this name has been provided yet, so the load itself fails and Fork stays the
  // current area.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Special}");
  EXPECT_TRUE(game.Log().Has("読み込んだシーン[Special]が壊れている可能性があります"));
  // Takes the complaint that names the scene's path off the log as well.
  game.Log().Take("Scenes/Special");
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Fork");

  // Now the scene loads, but its Room sits on a child and the root has none, which counts as
  // having no Room. The area does become current, yet the view stays black and the slot keeps
  // Fork.
  game.Provide("Scenes/Special", "- {name: Top, children: [components: [Room]]}");
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Special}");
  EXPECT_TRUE(game.Log().Has("読み込んだエリア[Special]にRoomコンポーネントがありません"));
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Special");
  game.Run(2s);
  EXPECT_EQ(Fade(), Color::Black);
  EXPECT_EQ(game.Slot().CurrentAreaInfo->AreaName, "Fork");

  // The way on must still work from an area without a room, and the broken scene has to be
  // unloaded behind it.
  GameUtils::ChangeAreaByExit(0, Color::Black);
  AwaitArea(game, "Porch", 0.5s);
  EXPECT_FALSE(SceneController::GetSceneByName("Special"));
}

TEST(AreaChange, WithNoMonitorRoomTheDemosAreSkippedButTheirColoursStay) {
  SmallAreas game;
  game.Provide("Scenes/MonitorRoom", "[]").Provide("Tables/Areas", R"(
AreaSO:
  - {Id: Plain, SceneName: Plain, Exit0: End}
  - {Id: End, SceneName: Plain, IsSave: true, ExitDemoType: TrueEndLoop, Exit0: Plain})");
  game.Provide("Tables/AreaGroups", "AreaGroupSO: []");
  StartIn(game, "Plain");
  const Color red{1, 0, 0, 1};
  // The exits alternate between Plain and End, and red is asked for each time. Plain's exit goes
  // to black both times, End's first to white for the movie. At End's second exit the area has
  // been cleared already, no demo applies, and the caller's red comes through.
  for (const Color expected :
       {Color::Black, Color::White, Color::Black, red}) {  // the movie is for the first clear
    game.Run(1.1s);
    GameUtils::ChangeAreaByExit(0, red);
    // Long enough for the view to be fully covered but short of the fade back in, so the colour is
    // read at its peak. The next second finishes the change.
    game.Run(1.5s);
    EXPECT_EQ(Fade(), expected);
    game.Run(1s);
    ASSERT_FALSE(game.Manager().IsLoading());
  }
}

TEST(AreaChange, ATrueEndIsRecordedAndStoredEvenWhereTheAreaDoesNotSave) {
  SmallAreas game;
  StartIn(game, "Chapter2_TE03b");
  // The first exit leaves Chapter2_TE03b and the second leaves End, and the slot remembers the two
  // in separate fields.
  game.Change("AreaExit");
  game.Change("AreaExit");
  const auto saves = SaveDataManager::Instance();
  // Reads both records back from the store, so the expectations below hold for what was written
  // and not merely for what was in memory.
  ASSERT_TRUE(saves->LoadSystemData() && saves->LoadUserData(0, true));
  EXPECT_EQ(saves->GetSystemData().RecentlyClearedTE, "End");
  EXPECT_EQ(game.Slot().RecentlyClearedTE, "End");
  EXPECT_EQ(game.Slot().RecentlyClearedTE03, "Chapter2_TE03b");
  EXPECT_TRUE(game.Slot().AreaRecords.empty());
}

TEST(AreaChange, WithNoSlotAnExitOnlyMovesOnAndAGameOverOnlyGreysTheView) {
  SmallAreas game;
  StartIn(game, "End");
  // From here on there is no slot to count in or to save to, but the table still tells where an
  // exit leads.
  SaveDataManager::Instance()->ResetCurrentSlotIndex();
  game.Change("AreaExit");
  game.Change("AreaExit");
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Fork");
  EXPECT_EQ(StoredSlot(), "");
  EXPECT_FALSE(SaveDataManager::Instance()->GetSystemData().RecentlyClearedTE);

  // With no slot the game over starts no load and leaves the view at half grey, and there is no
  // position to continue from.
  game.Do("ChangeArea: GameOver, ChangeArea: Continue");
  EXPECT_FALSE(game.Manager().IsLoading());
  EXPECT_EQ(Fade(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(AreaChange, ContinuingKeepsThePreviousPositionAndDropsOnlyTheTimeSpentInMenus) {
  SmallAreas game;
  const Position fork{"Fork", std::vector{0, 2}};
  // Prepares the slot as if the player had stopped in Cellar after coming from Fork.
  StartIn(game, "Main", [&fork](UserData& slot) {
    slot.CurrentAreaInfo = {"Cellar", std::nullopt};
    slot.PreviousAreaInfo = fork;
  });
  // Stands for time spent in Main. Had it been carried over, the slot would show 500 or more after
  // continuing instead of 1.
  Framework::Instance()->SetProgressTimer(500);
  game.Change("Continue");
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Cellar");
  EXPECT_EQ(game.Manager().PreviousAreaName(), "Fork");
  EXPECT_EQ(game.Slot().PreviousAreaInfo, fork);
  EXPECT_EQ(SaveDataManager::Instance()->GetSystemData().UserMetaDataSlots[0].ProgressTime, 1);

  // From an area that does not save, the time goes on into the next one that does.
  game.Change("{ExitNo: 0}");
  game.Change("{ExitNo: 2}");
  ASSERT_EQ(game.Manager().CurrentAreaName(), "Porch");
  // The same 500, this time gathered in Porch. It must survive the exit and reach the slot when
  // Fork saves, hence at least 500, as the clock goes on running during the change.
  Framework::Instance()->SetProgressTimer(500);
  game.Change("{ExitNo: 0}");
  ASSERT_EQ(game.Manager().CurrentAreaName(), "Fork");
  EXPECT_GE(SaveDataManager::Instance()->GetSystemData().UserMetaDataSlots[0].ProgressTime, 500);
}

TEST(AreaChange, TheGameOverCycleTellsTheFirstTimeFromLaterOnesAndARestartFromAnEntry) {
  SmallAreas game;
  game.Provide("Scenes/GameOver", RoomScene());
  StartIn(game, "Fork");
  const std::string_view skips = "GameOverVideoIsSkip: {SkipEvent: Yes, NotSkipEvent: No}";
  const std::string_view is_restarted = "IsRestartedArea: {TrueEvent: Yes, FalseEvent: No}";
  // Without any game over neither event is sent, and the action simply ends.
  EXPECT_EQ(game.Do(skips), "Done");
  // With WaitSetRestartArea the action holds its state until a restart area has been named, and
  // then gives the same answer, now with a log line that names the area.
  EXPECT_EQ(game.Do("GameOverVideoIsSkip: {SkipEvent: Yes, NotSkipEvent: No, WaitSetRestartArea: true}"),
            "Acting");
  game.Manager().SetRestartAreaName("Cellar");
  game.Step();
  EXPECT_EQ(game.Machine->ActiveStateName(), "Done");
  EXPECT_TRUE(game.Log().Has(
      "一度もゲームオーバーになっていません。State=Acting,SceneObject=Machine2,AreaName=Cellar"));

  game.Change("GameOver");
  EXPECT_EQ(game.Manager().CurrentAreaName(), "");
  // The first game over may not be skipped. The second one below answers Yes, because the slot has
  // counted one before.
  EXPECT_EQ(game.Do(skips), "No");
  game.Change("Restart");
  EXPECT_EQ(game.Do(is_restarted), "Yes");
  EXPECT_FALSE(game.Slot().PreviousAreaInfo) << "a restart is not a step forward";

  game.Change("GameOver");
  EXPECT_EQ(game.Do(skips), "Yes");
  // Naming another area before the restart makes it an entry the player chose, so it no longer
  // counts as restarting the area that was lost.
  game.Manager().SetRestartAreaName("Cellar");
  game.Change("Restart");
  EXPECT_EQ(game.Do(is_restarted), "No");
}

// Area clears and game overs replace the given id by the current area, so Ignored must not turn up
// and Fork does. The debug flag keeps the given id, and the Condition type takes it as it is.
TEST(AreaChange, TrophyEventsThatCountAreasTakeTheCurrentOne) {
  SmallAreas game;
  // Each trophy ends one condition short, 2 of 3, 1 of 2 and 2 of 3, so the progress lists can be
  // compared while none is complete.
  game.Provide("Tables/Trophies", R"(
TrophySettingSO:
  - {Id: Cleared, Type: AreaClear, ConditionIds: [Fork, Given, Ignored], ConditionCount: 3}
  - {Id: Lost, Type: GameOver, ConditionIds: [Fork, Ignored], ConditionCount: 2}
  - {Id: Free, Type: Condition, ConditionIds: [Fork, ByAction, ByClip], ConditionCount: 3})");
  StartIn(game, "Fork");
  game.Do(R"(UpdateTrophy: {TrophyConditionId: Ignored},
    UpdateTrophy: {TrophyConditionId: Given, IsDebugTrophyCondition: true},
    UpdateTrophy: {TrophyType: Condition, TrophyConditionId: ByAction})");
  // Fork is a condition of Free, but asking for a screenshot must not fulfil it: the list of Free
  // below holds the other two alone.
  EXPECT_EQ(game.Do("SetTrophyScreenshotForPS4: {TrophyType: Condition, TrophyConditionId: Fork}"), "Done");
  game.Load(R"(
- components:
    - PlayableDirector:
        playOnActivation: true
        timeline:
          - UpdateTrophyPlayable: {_TrophyType: GameOver, _TrophyConditionId: Ignored}
          - UpdateTrophyPlayable: {_TrophyType: Condition, _TrophyConditionId: ByClip}
          - SetTrophyScreenshotForPS4Playable: {_TrophyType: Condition, _TrophyConditionId: Fork})");
  game.Step(2);
  EXPECT_THAT(SaveDataManager::Instance()->GetSystemData().TrophyProgressList(),
              ElementsAre(TrophyProgress{"Cleared", {"Fork", "Given"}},
                          TrophyProgress{"Free", {"ByAction", "ByClip"}}, TrophyProgress{"Lost", {"Fork"}}));
}

TEST(AreaChange, NewMusicFadesTheOldOut) {
  SmallAreas game;
  StartIn(game, "Fork");
  game.Run(3s);
  game.Manager().PlayBGM("BGMHall", 1, true, 0);
  game.Manager().PlayBGM("BGMGarden", 1, true, 0);
  // Both are heard at first, since the old music is faded and not cut. A second later the new one
  // is left.
  EXPECT_THAT(PlayingSounds(), testing::IsSupersetOf({"BGMHall", "BGMGarden"}));
  game.Run(1.1s);
  EXPECT_THAT(PlayingSounds(),
              testing::AllOf(testing::Contains("BGMGarden"), testing::Not(testing::Contains("BGMHall"))));
}

TEST(AreaChange, TwoHundredChangesLeakNoObjectChannelOrMemory) {
  SmallAreas game;
  game.Provide("Scenes/Annex", "- {name: Annex, components: [MeshRenderer: Cube, BoxCollider]}");
  // Gives Fork a second scene, a surround sound and a sound resource of its own, so that each
  // visit has to load and give back all three.
  game.Provide("Scenes/Fork", RoomScene("_SurroundEnvSoundParam: {AmbisonicsSoundId: AmbienceHall}, "
                                        "_AdditionalSceneName: Annex, _RoomResource: /Resource",
                                        "- {name: Resource, components: [RoomResource: {_SoundResources: "
                                        "[[{Id: Own, AudioClip: Sound/Effects/Chime.wav}]]}]}"));
  StartIn(game, "Fork");
  // The table's one known complaint is taken off first, as each count below demands a log without
  // any.
  game.Log().Take(SmallAreas::NowhereError);
  struct Census {
    size_t Objects, Scenes, LoopingChannels, Bytes;
  };
  const auto change_and_count = [&game](int changes) {
    for (int i = 0; i < changes; ++i) {
      GameUtils::ChangeAreaByExit(0, Color::Black);
      game.FinishChange();
    }
    // Lets fades and unloading come to rest, so that nothing on its way out is counted.
    game.Run(4s);
    EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
    game.Log().Clear();
    Census census{0, game.World().Scenes().size(), PlayingSounds().size(), mallinfo2().uordblks};
    for (Object* root : game.World().Roots()) root->Walk([&census](Object&) { ++census.Objects; });
    return census;
  };
  // The baseline comes after a first batch of changes, so what is loaded once and kept is already
  // in it. Ten more rounds of 20 make the two hundred; with sanitizers one round of 4 has to do.
  const Census before = change_and_count(IsSanitized ? 4 : 20);
  Census after{};
  for (int round = 0; round < (IsSanitized ? 1 : 10); ++round) after = change_and_count(IsSanitized ? 4 : 20);
  EXPECT_EQ(after.Objects, before.Objects);
  EXPECT_EQ(after.Scenes, before.Scenes);
  EXPECT_EQ(after.LoopingChannels, before.LoopingChannels);
  // 64 KiB over 200 changes is about 327 bytes each, so even a small block lost at every change
  // would show.
  EXPECT_LE(after.Bytes, before.Bytes + 64 * 1024) << "the heap's own caches account for a little";
}

}  // namespace
}  // namespace game

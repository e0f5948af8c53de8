/*
 * Runs whole starts of the game and checks which settings, volumes and scenes they end up with.
 * The storage tests play several runs over one temporary folder: UseStore comes before
 * StartFramework, because start-up reads the saved record, and an inner block ends one TestGame
 * before the next one opens the same folder. The boot tests load the Boot scene and wait for Game
 * to take its place. The last test holds a scene half loaded to see what SceneController finds in
 * it.
 */
#include "engine/storage/key_value_store.h"
#include "engine/storage/system_language.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/framework.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/scenes/scene_base.h"
#include "game/frame/scenes/scene_controller.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/hearing.h"

namespace game {
namespace {

using namespace test;

SystemData& System() { return SaveDataManager::Instance()->GetSystemData(); }

TEST(StartUp, StoresTheSystemsLanguageOnceAndThenKeepsToTheSavedOne) {
  const TemporaryFolder folder;
  // The store and the system language must both be set before StartFramework, which settles the
  // caption language from them.
  const auto start = [&folder](TestGame& game, engine::SystemLanguage language) {
    UseStore(game, folder.Path());
    engine::Global<engine::UserLocale>().Language = language;
    StartFramework(game);
    return CaptionManager::Instance()->GetLanguage();
  };
  {
    TestGame game;
    EXPECT_EQ(start(game, engine::SystemLanguage::Japanese), "ja");
  }
  {
    TestGame game;
    // The system now says English, so "ja" can only come from the record the first run saved.
    EXPECT_EQ(start(game, engine::SystemLanguage::English), "ja");
    System().Language = "";
    ASSERT_TRUE(SaveDataManager::Instance()->SaveSystemData());
  }
  TestGame game;
  // Detection would give "ja" here, as in the first run, so "en" shows that the system was not
  // asked again.
  EXPECT_EQ(start(game, engine::SystemLanguage::Japanese), "en")
      << "an empty code is saved, so nothing is detected";
  EXPECT_EQ(System().Language, "");
}

TEST(StartUp, AStoreFileThatIsNoDatabaseIsSetAsideAndTheGameStartsAfresh) {
  const TemporaryFolder folder;
  folder.Write(engine::StoreFile::FileName, "a file of some other program");
  {
    TestGame game;
    UseStore(game, folder.Path());
    StartFramework(game);
    EXPECT_EQ(game.Log().Take("is damaged, and is kept as"), 1);
    // The whole record is compared with a default one, so nothing of the damaged file may have
    // slipped in; start-up fills in just the language.
    SystemData fresh;
    fresh.Language = "en";
    EXPECT_EQ(System(), fresh);
  }
  // The framework is not started in this second run, so the key must have been written by the
  // first.
  TestGame game;
  UseStore(game, folder.Path());
  EXPECT_TRUE(engine::Global<engine::KeyValueStore>().HasKey("SystemData")) << "the language was saved";
}

TEST(StartUp, AppliesEachSavedVolumeToItsOwnCategory) {
  const TemporaryFolder folder;
  {
    TestGame game;
    UseStore(game, folder.Path());
    StartFramework(game);
    // Two different values, so that a mix-up between the categories would show. Volumes are saved
    // in percent: 55 comes back as a gain of 0.55.
    System().BGMVolume = 0;
    System().SEVolume = 55;
    ASSERT_TRUE(SaveDataManager::Instance()->SaveSystemData());
  }
  TestGame game;
  UseStore(game, folder.Path());
  StartFramework(game);
  EXPECT_NEAR(MixerGain("BGM"), 0, 1e-4);
  EXPECT_NEAR(MixerGain("SE"), 0.55, 1e-4);
  // Voice was left alone and must keep full gain, which rules out one volume being applied to
  // everything.
  EXPECT_NEAR(MixerGain("Voice"), 1, 1e-4);
}

/// Notes what it was handed, and whether it was started too early.
class WitnessScene : public SceneBase {
 public:
  std::shared_ptr<SceneDeliveryData> Handed;
  bool WasFrameworkReady = false;

 private:
  // Takes its notes before any wait, so WasFrameworkReady tells the state at the very moment the
  // scene is started.
  engine::Sequence OnStart(std::shared_ptr<SceneDeliveryData> deliver_data) override {
    Handed = deliver_data;
    WasFrameworkReady = Framework::Instance()->IsInitialized();
    co_return;
  }
};

TEST(StartUp, BootHandsTheFirstAreaToTheGameSceneUnderOneFramework) {
  TestGame game;
  // Puts a scene holding just the witness in place of the real Game scene.
  game.Register<WitnessScene>().Provide("Scenes/Game", "- {name: Root, components: [WitnessScene]}");
  engine::LoadScene("Boot", engine::LoadMode::Single);
  ASSERT_TRUE(game.RunUntil([] { return SceneController::IsSceneLoaded("Game"); }, 1s));
  game.Step();

  const auto root = SceneController::FindComponent<WitnessScene>("Game");
  EXPECT_TRUE(root->WasFrameworkReady);
  // A cast to a reference throws std::bad_cast on a wrong type, so other delivery data fails the
  // test here.
  EXPECT_EQ(dynamic_cast<GameSceneDeliveryData&>(*root->Handed).AreaName, "Main");
  EXPECT_FALSE(SceneController::IsSceneLoaded("Boot"));
  EXPECT_EQ(game.World().FindComponents<Framework>().size(), 1u);
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

TEST(StartUp, TheGameItselfReachesItsGameSceneWithinASecond) {
  TestGame game;
  engine::Global<engine::UserLocale>().Language = engine::SystemLanguage::English;
  engine::LoadScene("Boot", engine::LoadMode::Single);
  ASSERT_TRUE(game.RunUntil([] { return SceneController::IsSceneLoaded("Game"); }, 1s));
  EXPECT_FALSE(SceneController::IsSceneLoaded("Boot"));
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

TEST(StartUp, AMissingServiceKeepsEverySceneWaitingWithoutAWord) {
  TestGame game;
  // This framework has two components only, so the services that start-up waits for never all
  // arrive.
  game.Provide("System/Framework", "components: [Framework, SceneController]");
  engine::LoadScene("Boot", engine::LoadMode::Single);
  // Twice the second that the tests above allow for reaching Game.
  game.Run(2s);
  EXPECT_TRUE(SceneController::IsSceneLoaded("Boot"));
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

TEST(SceneControl, SeesOnlyLoadedScenesAndOnlyTheirTopLevelObjects) {
  TestGame game;
  game.Provide("Scenes/Annex", R"(
- {name: First, children: [{name: Child, components: [BGTool]}]}
- {name: Second, components: [BGTool]})");
  const auto load = SceneController::AddSceneAsync("Annex");
  // While held, the scene can be found by its name but does not count as loaded, and a search in
  // it gives nothing.
  load->SetHeld(true);
  game.Step(5);
  EXPECT_TRUE(SceneController::GetSceneByName("Annex"));
  EXPECT_FALSE(SceneController::IsSceneLoaded("Annex"));
  EXPECT_FALSE(SceneController::FindComponent<engine::Component>("Annex"));

  load->SetHeld(false);
  game.Step();
  EXPECT_FALSE(SceneController::IsSceneLoaded("annex"));
  // First comes earlier, but its only component sits on a child, so the search of top-level
  // objects passes it over.
  EXPECT_EQ(SceneController::FindComponent<engine::Component>("Annex")->Name(), "Second");
  EXPECT_FALSE(SceneController::FindComponent<engine::Component>("Elsewhere"));
}

}  // namespace
}  // namespace game

/*
 * Drives the menus of the scene "Main" and checks what they show, what can be pointed at and what
 * reaches the saved data. The fixture boots the game on a store in a temporary folder, and its
 * tests mostly jump to a state with GoTo and then either press buttons as a user would or call the
 * handlers directly, which also allows presses that the screen would block. SaveGame works through
 * the same SaveDataManager as the menus, so saves are made before the slots are shown. The
 * language list at the end is tested without that scene.
 */
#include "engine/storage/key_value_store.h"
#include "game/flow/screens/options/language_screen_controller.h"
#include "game/flow/screens/options/sound_bar.h"
#include "game/flow/screens/paged_screens.h"
#include "game/flow/screens/slots/save_data_handler.h"
#include "game/flow/small_areas.h"
#include "game/frame/framework.h"
#include "game/frame/vr/calibration.h"
#include "support/folders.h"
#include "support/full_disk.h"
#include "support/hearing.h"
#include "support/menus.h"
#include "support/user.h"

namespace game {
namespace {

using namespace test;
using Screen = OutgameMain::Screen;

/// The real scene "Main", on its logo.
class Screens : public testing::Test {
 protected:
  void SetUp() override {
    // The store must be in place before Boot, so that the game starts on the empty folder.
    UseStore(Game_, Folder_.Path());
    Boot(Game_);
    Menus_ = Game_.Find<OutgameMain>("Menus");
    Saves_ = SaveDataManager::Instance();
  }

  /// Jumps to a state of the scene's machine.
  void GoTo(std::string_view state) {
    Game_.Find<engine::LevelFsm>("Menus")->SetState(state);
    Game_.Run(0.2s);
  }

  void SaveGame(int32_t slot, const std::string& area, float seconds) {
    // The slot may still be empty, and loading it must succeed all the same. A failed ASSERT here
    // ends only this helper, and the calling test goes on.
    ASSERT_TRUE(Saves_->LoadUserData(slot, true));
    Saves_->GetUserData()->CurrentAreaInfo = {area, std::nullopt};
    Framework::Instance()->SetProgressTimer(seconds);
    ASSERT_TRUE(Saves_->SaveUserData());
    // No slot stays chosen, so a later index of -1 shows that the screen itself has chosen none.
    Saves_->ResetCurrentSlotIndex();
  }

  bool Shows(const std::string& path) const { return Game_.Find("Menus/" + path)->IsActiveInHierarchy(); }
  std::string TextOf(const std::string& path) const {
    return Game_.Find<engine::Text>("Menus/" + path)->GetText();
  }
  bool IsPointable(const std::string& path) const {
    return Game_.Find<engine::Collider>("Menus/" + path)->IsActiveAndEnabled();
  }
  std::string PictureOf(const std::string& slot) const {
    const auto renderer = Game_.Find<engine::Renderer>("Menus/Slots/" + slot + "/Picture");
    // The picture is an override in the property block, so "(none)" means that the slot has been
    // given no texture of its own.
    const engine::Texture* const picture = renderer->GetPropertyBlock().GetTexture("_MainTex");
    return picture ? picture->Name() : "(none)";
  }
  Ref<SaveSlot> Slot(const std::string& name) const { return Game_.Find<SaveSlot>("Menus/Slots/" + name); }

  // Declared before Game_, so it is destroyed after it, and the folder lasts as long as the game
  // that writes to it.
  TemporaryFolder Folder_;
  SmallAreas Game_;
  Ref<OutgameMain> Menus_;
  Ref<SaveDataManager> Saves_;
};

TEST_F(Screens, TheLogoTimesOutIntoTheLanguageListAndLeavesTheMenusFree) {
  // The logo is still up at 4.8s and gone at 5.2s, which puts the time-out at about 5s.
  Game_.Run(4.8s);
  EXPECT_TRUE(Shows("Logo"));
  Game_.Run(0.4s);
  EXPECT_TRUE(Shows("Languages") && !Shows("Logo"));
  EXPECT_FALSE(Menus_->IsBusy());
  // Reads the data back from the store, so the flag checked next has been saved and not just
  // changed in memory.
  ASSERT_TRUE(Saves_->LoadSystemData());
  EXPECT_FALSE(Saves_->GetSystemData().IsFirstPlay);
}

TEST_F(Screens, BackToTheTitleIsAskedForOnceUntilAScreenShows) {
  // This machine counts the TITLE events by its states: one leads to Once and a second to Twice.
  // Showing a screen in between is what lets the second request through.
  Game_.Load(R"(
- name: Flow
  components:
    - LevelFsm: {states: {Start: {on: {TITLE: Once}}, Once: {on: {TITLE: Twice}}, Twice: {}}}
    - OutgameMain: {FSM: ., _Screens: [S0, S1, S2, S3, S4, S5, S6]}
  children: [name: S0, name: S1, name: S2, name: S3, name: S4, name: S5, name: S6])");
  const auto flow = Game_.Find<OutgameMain>("Flow");
  const auto state = [this] { return Game_.Find<engine::LevelFsm>("Flow")->ActiveStateName(); };
  Game_.Step();
  flow->GoToTitle();
  flow->GoToTitle();
  EXPECT_EQ(state(), "Once");
  flow->ShowScreen(Screen::Title);
  EXPECT_TRUE(Game_.Find("Flow/S3")->IsActive() && !Game_.Find("Flow/S0")->IsActive());
  flow->GoToTitle();
  EXPECT_EQ(state(), "Twice");
}

TEST_F(Screens, AnOverlayThatIsAlreadyOpenDoesNotSwallowTheCalibration) {
  // Opens an overlay before the calibration state asks for its own, so two have to be pressed
  // away. Until the second press the machine must stay in Calibration.
  Framework::Instance()->GetCalibration()->DisplayCalibration(nullptr);
  GoTo("Calibration");
  for (int overlay = 0; overlay < 2; ++overlay) {
    Game_.Run(3s);
    EXPECT_EQ(Game_.Find<engine::LevelFsm>("Menus")->ActiveStateName(), "Calibration");
    User(Game_).Press();
  }
  EXPECT_TRUE(Game_.RunUntil([this] { return Menus_->CurrentScreen() == Screen::Title; }, 60s));
}

TEST_F(Screens, TheCreditsAreGreyUntilATrueEndIsRecorded) {
  GoTo("Title");
  EXPECT_TRUE(Shows("Title/GreyCredits") && !Shows("Title/Credits"));
  Saves_->GetSystemData().RecentlyClearedTE = "";
  // Goes away and comes back, so that the title is shown anew with the record in place.
  GoTo("Options");
  Menus_->GoToTitle();
  EXPECT_TRUE(Shows("Title/Credits") && !Shows("Title/GreyCredits"));
}

TEST_F(Screens, SlotsCannotBePressedUntilTheyShowTheirPicturesAndTimes) {
  SaveGame(0, "Hall", 3599);
  SaveGame(1, "Garden", 100 * 3600);
  Menus_->ShowScreen(Screen::StartGame);
  EXPECT_FALSE(IsPointable("Slots/Slot0") || IsPointable("Slots/Slot0/Delete") || IsPointable("Slots/Back"));
  Game_.Run(0.2s);
  EXPECT_TRUE(IsPointable("Slots/Slot2") && IsPointable("Slots/Slot0/Delete") && IsPointable("Slots/Back"));
  // 3599s are 59 minutes and 59 seconds; the seconds are cut off, not rounded up to an hour.
  EXPECT_EQ(TextOf("Slots/Slot0/Time"), "00:59");
  // 100 hours do not fit the two digits, so the time stops at 99:59.
  EXPECT_EQ(TextOf("Slots/Slot1/Time"), "99:59");
  EXPECT_EQ(PictureOf("Slot0"), "hall");
  EXPECT_EQ(PictureOf("Slot2"), "outgamesavebase");
  EXPECT_TRUE(Shows("Slots/Slot2/NewGame") && !Shows("Slots/Slot2/Delete") && !Shows("Slots/Slot2/Time"));

  // No picture belongs to this area name. The slot stays without one, and the screen must still
  // finish opening.
  SaveGame(0, "../../../Pictures/Landscape", 1);
  GoTo("Title");
  GoTo("Slots");
  EXPECT_EQ(PictureOf("Slot0"), "(none)");
  EXPECT_TRUE(IsPointable("Slots/Back"));
}

TEST_F(Screens, ASlotThatCannotBePlayedLeavesTheScreenUsableAndTheSaveUntouched) {
  auto& store = engine::Global<engine::KeyValueStore>();
  // Attic is not in the table of small areas, and slot 1 gets a checksum that does not match. Only
  // slot 2 can be played.
  SaveGame(0, "Attic", 60);
  SaveGame(1, "Fork", 60);
  SaveGame(2, "Cellar", 60);
  store.SetString("Checksum1", "damaged");
  const std::string saved = store.GetString("UserData0");
  GoTo("Slots");

  Slot("Slot0")->OnSelectEvent();
  Slot("Slot1")->OnSelectEvent();
  Game_.Find<SaveDataHandler>("Menus/Slots")->OnSelectSaveSlot(*Slot("Dialog/Copy"));
  // All three selections are refused, and two of them are logged as failed loads.
  EXPECT_EQ(Game_.Log().Count("ユーザーデータ読み込み失敗"), 2);
  EXPECT_EQ(Saves_->CurrentSlotIndex(), -1);
  EXPECT_EQ(store.GetString("UserData0"), saved);
  EXPECT_TRUE(IsPointable("Slots/Back") && !Menus_->IsBusy());

  Slot("Slot2")->OnSelectEvent();
  // Slot 2 has been accepted, so this later press must not replace it.
  Slot("Slot0")->OnSelectEvent();
  EXPECT_EQ(Saves_->CurrentSlotIndex(), 2);
  AwaitArea(Game_, "Cellar");
}

TEST_F(Screens, OnlyTwoConfirmationsDeleteAndOnlyTheChosenSlot) {
  SaveGame(0, "Hall", 60);
  SaveGame(1, "Garden", 60);
  GoTo("Slots");
  const auto screen = Game_.Find<SaveDataHandler>("Menus/Slots");
  // Kept as a reference, so the checks below see the deletion without asking again.
  const auto& summaries = Saves_->GetSystemData().UserMetaDataSlots;

  Choose(Game_, "Menus/Slots/Slot0/Delete");
  EXPECT_EQ(PictureOf("Dialog/Copy"), "hall");
  Choose(Game_, "Menus/Slots/Slot2");
  EXPECT_EQ(Saves_->CurrentSlotIndex(), -1) << "the dialog blocks the slots behind it";
  Choose(Game_, "Menus/Slots/Dialog/Delete");
  Choose(Game_, "Menus/Slots/Confirmation/Cancel");
  // Called after the cancel, when nothing is left to confirm. Hall must survive it, as the check
  // of summaries[0] shows at the end.
  screen->OnDeleteFinalConfirm();
  EXPECT_FALSE(Shows("Slots/Dialog") || Shows("Slots/Confirmation") || Menus_->IsBusy());

  Slot("Slot1")->OnDeleteEvent();
  screen->OnDelete1stConfirm();
  {
    // Only the first attempt meets the full disk. It must leave the confirmation open and the save
    // listed, so that the same button can try again.
    const FullDisk disk;
    screen->OnDeleteFinalConfirm();
  }
  EXPECT_TRUE(Shows("Slots/Confirmation") && summaries[1].IsValid() && !Menus_->IsBusy());
  screen->OnDeleteFinalConfirm();
  // A second press while the deletion is running adds nothing: the log still counts one failure,
  // from the full disk.
  screen->OnDeleteFinalConfirm();
  EXPECT_TRUE(Menus_->IsBusy());
  Game_.Run(0.2s);
  EXPECT_EQ(Game_.Log().Count("ユーザーデータ削除失敗"), 1);
  EXPECT_TRUE(summaries[0].IsValid() && !summaries[1].IsValid());
  EXPECT_EQ(PictureOf("Slot1"), "outgamesavebase");
  EXPECT_FALSE(Shows("Slots/Dialog") || Menus_->IsBusy());
}

TEST_F(Screens, TheFadeToSilenceNeverOutlivesALaterPressOrItsBar) {
  GoTo("Options");
  const auto bar = Game_.Find<SoundBar>("Menus/Options/Music");
  // The saved volume is 0 at once while the mixer is still fading. Going to 80 then has to end
  // that fade, or the gain would not hold 0.8 a second later. The second round shows that a new
  // fade can start after one was cut short.
  for (int round = 0; round < 2; ++round) {
    bar->OnChangeVolume(0);
    EXPECT_EQ(Saves_->GetSystemData().BGMVolume, 0);
    Game_.Run(0.1s);
    EXPECT_THAT(MixerGain("BGM"), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.6f)));
    bar->OnChangeVolume(80);
    Game_.Run(1s);
    EXPECT_NEAR(MixerGain("BGM"), 0.8f, 0.001f);
  }
  EXPECT_TRUE(Shows("Options/Music/Step80/Lit") && !Shows("Options/Music/Step80/Dark"));
  EXPECT_TRUE(Shows("Options/Music/Step100/Dark") && !Shows("Options/Music/Step100/Lit"));

  bar->OnChangeVolume(0);
  Menus_->GoToTitle();
  // No time has run since the bar was left in the middle of its fade, so leaving must set the
  // final gain itself.
  EXPECT_NEAR(MixerGain("BGM"), 0, 0.001f);

  OptionController options;
  Menus_->Run(options.CoFadeSound(30, 0, Const::SoundVolumeCategory::SE));
  EXPECT_NEAR(MixerGain("SE"), 0.3f, 0.001f);
}

TEST_F(Screens, PagingPastAnEndOnlyEverLeaves) {
  Game_.Load(R"(
- name: Pages
  components:
    - InstructionScreensController:
        _InstructionScreens: [First, Last]
        _InstructionTextIds: [Global.Text.View, Global.Text.Cancel]
        _InstructionText: Words
        _NextText: Next
        _ToTitle: {object: Left, handler: SetActive, argument: true}
  children: [name: First, name: Last, {name: Words, components: [Text]}, {name: Next, components: [Text]}, name: Left])");
  const auto pages = Game_.Find<InstructionScreensController>("Pages");
  const auto left = Game_.Find("Pages/Left");
  const auto seen = [this] {
    return engine::Format("{0} {1} {2} {3}", Game_.Find("Pages/First")->IsActive(),
                          Game_.Find("Pages/Last")->IsActive(),
                          Game_.Find<engine::Text>("Pages/Words")->GetText(),
                          Game_.Find<engine::Text>("Pages/Next")->GetText());
  };
  // The first round goes to the last page and past it, the second goes back from the first page.
  for (const int32_t step : {1, -1}) {
    // Enabling the screen again starts it at the first page, whichever way the previous round left
    // it.
    pages->SetEnabled(false);
    pages->SetEnabled(true);
    EXPECT_EQ(seen(), "True False View Next");
    if (step > 0) pages->OnChangeScreen(1);
    if (step > 0) EXPECT_EQ(seen(), "False True Cancel OK");
    // The first press leaves the screen. The others, in both directions, may only leave again:
    // after 1 past the end, -1 must not bring back Last.
    for (const int32_t press : {step, step, -step, -step}) {
      // Cleared each time, so that each press has to report the exit itself.
      left->SetActive(false);
      pages->OnChangeScreen(press);
      EXPECT_TRUE(left->IsActive());
      EXPECT_THAT(seen(), testing::StartsWith("False False"));
    }
  }

  GoTo("Options");
  Choose(Game_, "Menus/Options/ViewLicences");
  EXPECT_TRUE(Shows("Options/Licences") && !Shows("Options/Back"));
  Choose(Game_, "Menus/Options/Licences/Back");
  EXPECT_TRUE(Shows("Options/Back") && !Shows("Options/Licences"));
}

TEST(LanguageList, SevenLanguagesMakeRowsOfThreeThreeAndOne) {
  TestGame game;
  game.Provide("Tables/Captions", "CaptionSO: [{Id: LANGUAGE_TABLE, Captions: [en, a, b, c, d, e, f]}]");
  game.Provide("Entry", "{position: [0, 0, 1], components: [Text, LanguageSlot: {_LanguageText: .}]}");
  StartFramework(game);
  game.Load(
      "- {name: List, components: [Text, LanguageScreenController: {_SelectLanguage: ., _LanguageSlot: "
      "Entry}]}");
  game.Step();
  const auto entries = game.Find("List")->Children();
  ASSERT_EQ(entries.size(), 7u);
  // Columns lie at x -3, 0 and 3, and each row is 1 lower than the one before. Entry 4 is row 1,
  // column 1, so (0, -2.25), and entry 6 starts row 2 at (-3, -3.25). The z of 1 is the entry's
  // own.
  EXPECT_EQ(entries[2]->LocalPosition(), Vector3(3, -1.25f, 1));
  EXPECT_EQ(entries[4]->LocalPosition(), Vector3(0, -2.25f, 1));
  EXPECT_EQ(entries[6]->LocalPosition(), Vector3(-3, -3.25f, 1));
  entries[4]->GetComponent<LanguageSlot>()->OnSelectLanguage();
  EXPECT_EQ(CaptionManager::Instance()->GetLanguage(), "d");
}

}  // namespace
}  // namespace game

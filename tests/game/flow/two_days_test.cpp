// The sample's own menus, tables and retry book, by device input alone. Its rooms are replaced by small ones,
// so that this does not depend on their puzzles.

#include "engine/ui/text.h"
#include "game/flow/small_areas.h"
#include "game/frame/captions/caption_manager.h"
#include "game/player/player.h"
#include "support/folders.h"
#include "support/hearing.h"
#include "support/menus.h"
#include "support/pictures.h"
#include "support/user.h"

namespace game {
namespace {

using namespace test;

/// Pointing at Door leaves by exit 0, and pointing at Trap is a game over.
constexpr std::string_view DoorAndTrap = R"(
- name: Door
  position: [4, 1.2, -1]
  components: [BoxCollider, PointerEventTrigger: {_InvokeEvent: {object: /Logic, handler: SendEvent, argument: LEAVE}}]
- name: Trap
  position: [4, 1.2, -3]
  components: [BoxCollider, PointerEventTrigger: {_InvokeEvent: {object: /Logic, handler: SendEvent, argument: LOSE}}]
- name: Logic
  components:
    - LevelFsm:
        states:
          Playing: {on: {LEAVE: Leaving, LOSE: Losing}}
          Leaving: {do: [ChangeArea: {ExitInfoGO: /Room/Exit0}]}
          Losing: {do: [ChangeArea: GameOver]})";

// Keeps the sample's tables and menus and swaps only the scenes Hall and Gallery. Several Days on
// the same folder act as one installation started again and again.
struct Day : TestGame {
  explicit Day(const TemporaryFolder& store) {
    const std::string_view shut_exit = "active: false, ";
    std::string hall = RoomScene("_Exits: [Exit0, Exit1]", DoorAndTrap);
    // Opens Hall's Exit1 by cutting the text that makes its marker inactive. The first match is
    // the right one, since RoomScene puts the added objects last. If RoomScene words it
    // differently, find returns npos and erase throws.
    Provide("Scenes/Hall", hall.erase(hall.find(shut_exit), shut_exit.size()));
    Provide("Scenes/Gallery", RoomScene("_Exits: [Exit0]", DoorAndTrap));
    UseStore(*this, store.Path());
    Boot(*this);
  }

  std::string TextOf(std::string_view path) const { return Find<engine::Text>(path)->GetText(); }
};

TEST(TwoDays, FromAFirstStartThroughAGameOverToContinuingAndDeleting) {
  // Outlives each Day below. The end of a block closes the game, so the next one knows only what
  // was written here.
  const TemporaryFolder store;
  {
    Day game(store);
    PassToTitle(game, 1);
    EXPECT_EQ(game.TextOf("Menus/Title/StartGame/Label"), "ゲームを始める");
    StartSlot(game, 1);
    AwaitArea(game, "Hall");
    Choose(game, "Door");
    AwaitArea(game, "Gallery");

    Choose(game, "Trap");
    AwaitArea(game, "GameOver");
    // Previous leads from Gallery back to Hall, the area before it.
    Choose(game, "Retry/Choices/Previous");
    AwaitArea(game, "Hall");
    Choose(game, "Trap");
    AwaitArea(game, "GameOver");
    Choose(game, "Retry/Choices/Current");
    AwaitArea(game, "Hall");
    // Current repeats the area that was lost, and only such a choice has to set this flag here.
    EXPECT_TRUE(GameManager::Instance()->IsAreaRestarted());
    Choose(game, "Door");
    AwaitArea(game, "Gallery");
    EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
  }
  {
    Day game(store);
    PassToTitle(game);
    EXPECT_EQ(CaptionManager::Instance()->GetLanguage(), "ja");
    Choose(game, "Menus/Title/Options");
    Choose(game, "Menus/Options/Voice/Step40");
    Choose(game, "Menus/Options/Language");
    Choose(game, "Menus/Options/Languages/Heading/LanguageSlot");
    EXPECT_EQ(game.TextOf("Menus/Options/Language/Label"), "English");
    Choose(game, "Menus/Options/Back");

    StartSlot(game, 1);
    AwaitArea(game, "Gallery");
    // Hall was left by its door twice in the first run. Going back to it through the book did not
    // take away the first clear.
    EXPECT_EQ(SaveDataManager::CurrentUserData()->GetClearCount("Hall"), 2);
    Choose(game, "Trap");
    AwaitArea(game, "GameOver");
    Choose(game, "Retry/Choices/BackToTitle");
    AwaitArea(game, "Main");
    for (const char* button :
         {"Title/StartGame", "Slots/Slot1/Delete", "Slots/Dialog/Delete", "Slots/Confirmation/OK"}) {
      Choose(game, std::string("Menus/") + button);
    }
    EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
  }
  // The slot was deleted in the last run, but language and volume are not part of it: English and
  // Step40, a gain of 0.4, are still there. The slot itself starts over in Hall with no records.
  Day game(store);
  EXPECT_EQ(CaptionManager::Instance()->GetLanguage(), "en");
  EXPECT_NEAR(MixerGain("Voice"), 0.4f, 0.001f);
  PassToTitle(game);
  StartSlot(game, 1);
  AwaitArea(game, "Hall");
  EXPECT_TRUE(SaveDataManager::CurrentUserData()->AreaRecords.empty());
}

/// Saves the view, after checking that no label on show is blank and that the frame is within the budget.
void Inspect(TestGame& game, const std::string& name) {
  game.Run(1.2s);
  for (const Ref<engine::Text>& label : game.World().FindComponents<engine::Text>()) {
    EXPECT_NE(label->GetText(), "") << name << ": " << label->Owner().Path();
  }
  EXPECT_LE(MeasureFrame().DrawCalls, 150) << name;
  // The language is part of the name, as in "menu-Title-en", so the second round does not replace
  // the pictures of the first.
  const Picture picture = TakePicture(name + "-" + CaptionManager::Instance()->GetLanguage(), {.Samples = 0});
  // More than 0.2% of the view must be bright, which a black frame would fail.
  EXPECT_GT(picture.ShareOf([](Color color) { return Brightness(color) > 0.6f; }), 0.002f) << name;
}

/// Pages on with the Next button until the screen is left.
void InspectPages(TestGame& game, const std::string& path) {
  const Ref<Object> screen = game.Find(path);
  for (int page = 1; screen->IsActive(); ++page) {
    // Ends the loop with a failure if Next never leaves the screen.
    ASSERT_LT(page, 20);
    // Looks straight ahead again, so that each page is pictured from the same direction.
    User(game).Face(0, 0);
    Inspect(game, engine::Format("menu-{0}{1}", screen->Name(), page));
    Choose(game, path + "/Next");
  }
}

TEST(TwoDays, EveryScreenIsFilledInBothLanguages) {
  for (const char* language : {"en", "ja"}) {
    // A new folder for each language, so that no save or setting carries over from the round
    // before.
    const TemporaryFolder store;
    Day game(store);
    CaptionManager::Instance()->SetLanguage(language);
    const auto saves = SaveDataManager::Instance();
    ASSERT_TRUE(saves->LoadUserData(1, true));
    // The open exits match the rooms that Day provides, 0 for Gallery and 0 and 1 for Hall, as the
    // retry book finds its page by them.
    saves->GetUserData()->CurrentAreaInfo = {"Gallery", std::vector{0}};
    saves->GetUserData()->PreviousAreaInfo = {"Hall", std::vector{0, 1}};
    ASSERT_TRUE(saves->SaveUserData());
    saves->GetSystemData().SEVolume = 60;

    const auto machine = game.Find<engine::LevelFsm>("Menus");
    for (const char* screen : {"Language", "Logo", "Title", "Options"}) {
      machine->SetState(screen);
      Inspect(game, std::string("menu-") + screen);
    }
    Choose(game, "Menus/Options/ViewLicences");
    InspectPages(game, "Menus/Options/Licences");
    machine->SetState("Instructions");
    InspectPages(game, "Menus/Instructions");
    machine->SetState("Slots");
    User(game).Face(0, 0);
    Inspect(game, "menu-Slots");
    Choose(game, "Menus/Slots/Slot1/Delete");
    Choose(game, "Menus/Slots/Dialog/Delete");
    User(game).Face(0, 0);
    // The deletion is pictured but never confirmed, so the save in Gallery is still there to
    // continue from.
    Inspect(game, "menu-Delete");

    machine->SetState("Continue");
    AwaitArea(game, "Gallery");
    Choose(game, "Trap");
    User(game).Face(-10, 0);
    AwaitArea(game, "GameOver");
    const auto can_point = [] { return Player::Instance()->HasFunction(Player::FunctionMask::Pointer); };
    // The pointer is held back until the book is open, so having it means that the page can be
    // pictured.
    Await(game, "the open book", can_point, 60s);
    User(game).Face(0, 0);
    Inspect(game, "menu-Retry");
  }
}

}  // namespace
}  // namespace game

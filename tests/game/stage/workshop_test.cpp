/*
 * Plays the workshop room through its levers, offers and state machines, and measures how its
 * trains, medal, ribbon and lamp move. The fixture starts the game in that room, and the tests
 * drive it by pulling levers, awaiting named states and stepping frames. Two tests play on until
 * the room is solved, one of them by way of the dead ends; the others watch a single thing move.
 * Pictures are taken on the way, some of them with a check of the drawing cost.
 */
#include "support/walkthrough/workshop.h"

#include "engine/fsm/level_fsm.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/system_language.h"
#include "game/frame/characters/mesh_root.h"
#include "game/frame/save/save_data_manager.h"
#include "game/partner/partner.h"
#include "support/boot.h"
#include "support/hearing.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/walkthrough/offer.h"

namespace test {
namespace {

using engine::Distance;
using engine::Format;
using engine::Vector3;

class Workshop : public testing::Test {
 protected:
  explicit Workshop(engine::SystemLanguage language = engine::SystemLanguage::English) {
    // Set before StartIn, so that the room starts in this language.
    engine::Global<engine::UserLocale>().Language = language;
    StartIn(Game, "Workshop", [](game::UserData& slot) { slot.IncClearCount("Gallery"); });
  }
  // Holds for each test of both fixtures. Game is a member, so it is still alive while this body
  // runs.
  ~Workshop() override { EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty()); }

  Vector3 Where(std::string_view path) const { return Game.Find(path)->Position(); }

  /// From the seat, with the whole room in view, which must fit the headset's budget.
  void Photograph(std::string_view name) {
    User(Game).Face(0, 8);
    TakePicture(Format("workshop_{0}", name));
    EXPECT_LE(MeasureFrame().DrawCalls, 150) << name;
  }

  /// Starts the train of that way, and follows it to its buffer.
  void RunTrainTo(std::string_view end) {
    // The end names both objects: Sheep gives Railway/SheepTrain and Railway/SheepStop. The way
    // must have been set by the coloured levers beforehand.
    const std::string train = Format("Railway/{0}Train", end);
    PullWorkshopLever(Game, "Go");
    // Braking is awaited first, so that the picture shows the train before it stands.
    AwaitState(Game, train, "Braking");
    Photograph(Format("train_{0}", end));
    AwaitState(Game, train, "Stopped");
    Game.Run(1s);
    EXPECT_THAT(Where(train), IsNear(Where(Format("Railway/{0}Stop", end)), 0.1f)) << end;
  }

  static bool HasMedalTrophy() {
    // An entry that is there but not completed does not count.
    return std::ranges::any_of(
        game::SaveDataManager::Instance()->GetSystemData().TrophyProgressList(),
        [](const auto& trophy) { return trophy.Id == "Medallist" && trophy.IsCompleted; });
  }
  static bool WearsCap() {
    // The cap is recognised by the copied hair renderer that the partner's mesh root holds along
    // with it.
    return game::Partner::Instance()->GetMeshRoot()->ContainsSkinnedMeshRenderer("Hair (copy)");
  }

  TestGame Game;
};

class JapaneseWorkshop : public Workshop {
 protected:
  JapaneseWorkshop() : Workshop(engine::SystemLanguage::Japanese) {}
};

TEST_F(Workshop, IsSolvedByPointingAndNoddingAndTheCapStaysBehind) {
  WinMedalInWorkshop(Game);
  BringTrainIn(Game);
  Game.Run(2s);
  EXPECT_TRUE(WearsCap());
  Photograph("solved");

  // Leaving must keep the trophy but take the cap away and show the partner's own hair again.
  LeaveWorkshop(Game);
  AwaitArea(Game, "Stage");
  EXPECT_TRUE(HasMedalTrophy());
  EXPECT_FALSE(WearsCap());
  EXPECT_TRUE(
      game::Partner::Instance()->GetMeshRoot()->FindSkinnedMeshRenderer("Hair")->IsActiveAndEnabled());
}

TEST_F(JapaneseWorkshop, CanStillBeSolvedAfterEveryDeadEndAndAWayTriedTwice) {
  // No coloured lever has been pulled yet, so this is the way the room starts with.
  RunTrainTo("Sheep");
  EXPECT_TRUE(Game.Find("Signs/Task/Hint")->IsActive());
  PullWorkshopLever(Game, "Go");
  EXPECT_TRUE(Game.Find("NextEngine")->IsActive());

  PullWorkshopLever(Game, "Red");
  RunTrainTo("Pond");
  PullWorkshopLever(Game, "Blue");
  RunTrainTo("Logs");
  EXPECT_FALSE(Game.Find("WayOut")->IsActive());

  for (int pull = 0; pull < 4; ++pull) PullWorkshopLever(Game, "Blue");  // past the tunnel, and round again
  RunTrainTo("Station");
  AwaitState(Game, "Logic", "Open");
}

TEST_F(Workshop, ItsMedalSwingsOnOneRopeAndMissesTheBasketFromTheWrongOne) {
  // Choosing the left rope leaves the medal hanging from the right one, whose peg is the centre of
  // the swing.
  PointAndListen(Game, "RopeBoard/Offers/Left");
  User(Game).Nod();
  AwaitState(Game, "RopeBoard", "Swinging");

  const Vector3 peg = Where("RightRope");
  float furthest = 0;
  bool creaked = false;
  // Six seconds at 72 frames each, 432 frames in all.
  for (int frame = 0; frame < 6 * 72; ++frame) {
    Game.Step();
    // The rope may neither stretch nor slacken by more than 5 cm from 0.66 in any frame.
    ASSERT_NEAR(Distance(Where("RopeBoard/Medal"), peg), 0.66f, 0.05f) << frame;
    furthest = std::max(furthest, Where("RopeBoard/Medal").x - peg.x);
    creaked = creaked || std::ranges::count(PlayingSounds(), "RopeCreak") > 0;
    if (frame == 56) TakePicture("workshop_rope", {1.9f, 1.3f, 0.2f}, {2, 1.15f, 1.8f});
  }
  // The medal must first swing more than 8 cm beyond the peg and then come to rest within 2 cm of
  // being below it.
  EXPECT_GT(furthest, 0.08f);
  EXPECT_TRUE(creaked);
  EXPECT_NEAR(Where("RopeBoard/Medal").x, peg.x, 0.02f);

  // With its last rope cut the medal falls, and the prize is lost without a trophy.
  CutWorkshopRope(Game, "Right");
  AwaitState(Game, "Prize", "Lost");
  EXPECT_NEAR(Where("RopeBoard/Medal").y, 0.45f, 0.05f);
  EXPECT_FALSE(HasMedalTrophy());
}

TEST_F(Workshop, ItsRibbonSwingsDownFromOneEndAndComesToHang) {
  const auto ribbon = Game.Find<engine::SkinnedMeshRenderer>("Ribbon");
  // Extents are half sizes, and the bounds are read anew at each call.
  const auto extents = [ribbon] { return ribbon->WorldBounds().Extents; };
  Game.Run(2s);
  EXPECT_LT(extents().y, 0.2f);

  // The event is sent straight to the room's logic, so the ribbon is let go without solving the
  // puzzle.
  Game.Find<engine::LevelFsm>("Logic")->SendEvent("ARRIVED");
  for (int frame = 0; frame < 12 * 72; ++frame) {
    Game.Step();
    // A ribbon that stretches while it falls would outgrow this diagonal.
    ASSERT_LT(engine::Length(extents()), 0.85f) << frame;
    if (frame == 150 || frame == 180 || frame == 600) {
      TakePicture(Format("workshop_ribbon_{0}", frame), {-1, 1.3f, 0.9f}, {-1.7f, 1.1f, 2.8f});
    }
  }
  // Doubled, the limits mean more than 1.2 high and less than 0.4 wide: it hangs down.
  EXPECT_GT(extents().y, 0.6f);
  EXPECT_LT(extents().x, 0.2f);
}

TEST_F(Workshop, ItsLampSwaysGently) {
  float widest = 0;
  for (int frame = 0; frame < 40 * 72; ++frame) {
    Game.Step();
    widest = std::max(widest, engine::Angle(Game.Find("HangingRack")->Up(), engine::Axis::Up));
  }
  // The lower bound proves that the lamp moves at all, the upper one that it stays gentle.
  EXPECT_THAT(widest, testing::AllOf(testing::Gt(1), testing::Lt(12)));
}

}  // namespace
}  // namespace test

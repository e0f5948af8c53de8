// The real room, played by head and switch.

#include "game/flow/areas/game_utils.h"
#include "game/frame/captions/caption_manager.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/partner.h"
#include "game/shogi/table_rig.h"
#include "support/pictures.h"
#include "support/pointing.h"
#include "support/user.h"

namespace {

using namespace test;
using game::Partner;
using Series = DobutsuShogiView::State;

// The room is entered in the constructor, so a test begins inside it, with Table ready for use.
class Parlour : public ShogiTableTest {
 protected:
  Parlour() { Enter(); }

  void AwaitState(Series state) {
    Await(Game, "the table's next state", [&] { return Table->CurrentState() == state; }, 60s);
  }
  void Look(std::string_view picture, float yaw = 0, float pitch = 22) {
    User(Game).Face(yaw, pitch);
    TakePicture(picture);
  }
  // Asks only whether a piece is attached, not who holds it. It goes through Table, so it can be
  // used only while the table's scene exists.
  bool IsAnyPieceHeld() const {
    return std::ranges::any_of(Table->AllPieceObjects(),
                               [](auto piece) { return piece->GetPortableObject()->IsAttached(); });
  }
};

TEST_F(Parlour, ALostGameIsClearedAwayAndAWonOneOpensTheDoor) {
  // Added before the first move so that it watches both games; its totals are checked after the
  // second.
  const auto& hand = Table->Owner().AddComponent<HandWatcher>();
  // Both sides capture, drop and promote, a hen is taken, and in the end Lirra's hen takes the lion.
  for (const auto [from, to] : {std::pair(10, 6), {6, 7}, {7, 8}, {-1, 3}, {3, 0}, {8, 10}}) {
    // A false answer means that the game is over. The scripted moves must therefore get a turn six
    // times, and the next call below must not.
    ASSERT_TRUE(AwaitShogiTurn(Game));
    ExpectTableMatchesModel();
    if (to == 10) Look("parlour_game");
    MakeShogiMove(Game, MoveOf(from, to));
    Await(Game, "her turn", [&] { return Table->IsThinking(); }, 20s);
    ExpectTableMatchesModel();
  }
  ASSERT_FALSE(AwaitShogiTurn(Game));
  ExpectTableMatchesModel();
  EXPECT_EQ(Table->GameResult(), Const::Result::WinPlayer2);
  // Every second line is her reply, so the record holds only as long as her choices come out the
  // same. A first number of -1 is a piece dropped from the hand. Her last line takes the lion that
  // had just moved to cell 10.
  EXPECT_EQ(ShogiGame(Game).GetRecordString(),
            "10,6,0\n4,7,3\n6,7,0\n-1,3,3\n7,8,0\n3,6,3\n-1,3,3\n6,9,3\n3,0,3\n1,0,0\n8,10,0\n9,10,3\n");

  Await(Game, "the brush on the board", [&] { return Game.Find("SweepBoard")->IsActive(); }, 20s);
  Game.Run(2.6s);
  Look("parlour_sweep");
  // The table returns to this state only after the clearing, so by now the pieces must lie below
  // the table top.
  AwaitState(Series::Setup);
  for (const Ref<PieceObject>& piece : Table->AllPieceObjects())
    EXPECT_LT(piece->Owner().Position().y, 0.72f) << piece->Name() << " was left on the table";
  TakePicture("parlour_drawer", {0.9f, 1.3f, 0.7f}, {0, 0.7f, 0.2f});
  Game.Run(6.2s);
  Look("parlour_set_out");
  // A lost game must not open the way out; the same object is active at the end, after the win.
  EXPECT_FALSE(Game.Find("WayOut")->IsActive());

  // The second game opens with her move, without one by the player first.
  Await(Game, "her first move", [&] { return Table->IsThinking(); }, 20s);
  EXPECT_EQ(Table->PlayCount(), 2);
  EXPECT_THAT(Game.Find("Shogi/Box")->Position(), IsNear({-0.3f, 0.655f, 0.26f}, 0.01f));
  ExpectTableMatchesModel();
  while (AwaitShogiTurn(Game)) {
    ExpectTableMatchesModel();
    MakeShogiMove(Game, BestShogiMove(Game));
    // A move that ends the game brings no turn of hers, so leaving Play has to end the wait as
    // well.
    Await(
        Game, "her turn", [&] { return Table->IsThinking() || Table->CurrentState() != Series::Play; }, 20s);
    ExpectTableMatchesModel();
  }
  EXPECT_EQ(Table->GameResult(), Const::Result::WinPlayer1);
  // The count proves that pieces really passed from hand to hand, as otherwise the small longest
  // jump would say nothing.
  EXPECT_GT(hand.Handovers, 80);
  EXPECT_LT(hand.LongestJump, 0.012f);

  Game.Run(3.5s);
  Look("parlour_won", 12, 5);
  EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
  EXPECT_TRUE(Game.Find("WayOut")->IsActive());
}

TEST_F(Parlour, TheFirstGameCanBeWonAndTheRoomStaysInBudget) {
  ASSERT_TRUE(AwaitShogiTurn(Game));
  Look("parlour_rules", -35, 5);
  // The lion's place is read before the shot, and aiming at cell 8 afterwards shows the choice of
  // a target in the picture.
  const Vector3 lion = PieceOn(10)->Owner().Position();
  Aim(Game, lion);
  Shoot(Game, lion);
  Aim(Game, Cell(8)->Position());
  Game.Step(2);
  TakePicture("parlour_choice");
  Look("parlour", 0, 15);
  game::CaptionManager::Instance()->SetLanguage("ja");
  // The cards are switched off and on again so that they take up the language set just before.
  for (const bool active : {false, true}) {  // a caption is read when it is shown
    for (const char* card : {"Rules", "Notice"}) Game.Find(card)->SetActive(active);
  }
  Look("parlour_ja", 0, 8);
  const engine::FrameStats frame = MeasureFrame();
  EXPECT_LE(frame.DrawCalls, 150);
  EXPECT_LE(frame.Triangles, 350'000);

  // The way out leads to this area. It is provided before the win, as leaving begins soon after,
  // and a bare room with its two entry points is enough to arrive in.
  Game.Provide("Scenes/Garden",
               "- components: [Room: {_PlayerEntryTransform: ., _PartnerEntryTransform: .}]");
  WinShogi(Game);
  EXPECT_EQ(Table->PlayCount(), 1);
  Game.Run(5s);
  TakePicture("parlour_exit");
  AwaitArea(Game, "Garden");
}

TEST_F(Parlour, LeavingInThePlayersTurnReturnsWhatTheInputBorrowed) {
  const auto beam = game::Player::Instance()->Pointer()->PointerRootTransform();
  // The tilt is noted before the player's turn, since the turn changes it.
  const engine::Quaternion tilt = beam->LocalRotation();
  ASSERT_TRUE(AwaitShogiTurn(Game));
  Game.Run(1s);
  // These two make sure that the turn has changed the command setting and tilted the beam by more
  // than a degree. Without them the checks after leaving would pass even if nothing had been
  // borrowed.
  ASSERT_FALSE(Partner::Instance()->AI()->AcceptCommandOnDisable());
  ASSERT_GT(engine::Angle(beam->LocalRotation(), tilt), 1);

  game::GameUtils::ChangeAreaByAreaName("Hall", {}, false);
  AwaitArea(Game, "Hall");
  EXPECT_TRUE(Partner::Instance()->AI()->AcceptCommandOnDisable());
  EXPECT_THAT(beam->LocalRotation(), IsTurnedAs(tilt));
  EXPECT_FALSE(Partner::Instance()->GetAnimator()->GetBool("ShogiTalkIdle"));

  // A shot out here recharges at the usual pace again.
  const auto& player = *game::Player::Instance();
  Shoot(Game, player.Owner().Position() + Vector3(0, 1.2f, 3));
  // At the usual pace the pointer is still recharging after half a second; a quicker pace left
  // over from the table would show here.
  Game.Run(0.5s);
  EXPECT_EQ(player.ActivePointer()->CurrentState(), game::PlayerPointer::State::CoolTime);
}

TEST_F(Parlour, APieceInHerHandDoesNotFollowHerOutOfTheRoom) {
  ASSERT_TRUE(AwaitShogiTurn(Game));
  // The move from 7 to 4 takes her chick, which gives her hand something to do soon after.
  MakeShogiMove(Game, MoveOf(7, 4));
  Await(Game, "a piece in her hand", [&] { return IsAnyPieceHeld(); });
  Look("parlour_hand");
  game::GameUtils::ChangeAreaByAreaName("Hall", {}, false);
  AwaitArea(Game, "Hall");
  // A piece in her hand hangs below her in the scene, so it would travel with her unless it is let
  // go when the room closes.
  EXPECT_EQ(Partner::Instance()->Owner().GetComponentInChildren<PieceObject>(), nullptr);
}

TEST_F(Parlour, NothingOfTheCleanUpOrTheSetUpFollowsHerOutOfTheRoom) {
  // She outlives the change of rooms, so this reference to her hand stays good for both rounds.
  const engine::Object& grip = *Partner::Instance()->Owner().FindRecursive("SKLq_R_weapon");
  // Hidden objects are searched too, as something left in her hand might be inactive and go
  // unnoticed.
  const auto belongings = [] {
    return Partner::Instance()->Owner().GetComponentsInChildren<game::PortableObject>(
        engine::Search::IncludeInactive);
  };
  for (const std::string_view held : {"Brush", ""}) {  // the second is any piece
    SCOPED_TRACE(held);
    ASSERT_TRUE(AwaitShogiTurn(Game));
    // The pending turn is cancelled first, and then the table is sent on to its clean-up. The
    // first round leaves while she holds the brush, the second once a piece is in a hand.
    Game.Find<UserInput>("Shogi/Game")->CancelInput();
    Table->EndAfterEvent();
    Await(
        Game, "it in her hand", [&] { return held.empty() ? IsAnyPieceHeld() : grip.Find(held) != nullptr; },
        60s);
    game::GameUtils::ChangeAreaByAreaName("Parlour", {}, false);
    // Old and new room bear the same name, so waiting for the area alone could be satisfied by the
    // old one. Table reads as empty once its object is gone.
    Await(Game, "the old room to go", [&] { return !Table; }, 30s);
    AwaitArea(Game, "Parlour");
    EXPECT_THAT(belongings(), testing::IsEmpty());
    // The old table went with its room, and the next round needs the new one.
    Table = Game.Find<DobutsuShogiView>("Shogi/Game");
  }
  EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
}

// Worth running under the thread sanitizer: the scene goes while the worker searches.
TEST_F(Parlour, TheRoomCanGoInMidThink) {
  ASSERT_TRUE(AwaitShogiTurn(Game));
  // Starts a new game with her to move, so a think begins without a move by the player.
  Table->Initialize(-1, 2, false, nullptr);
  Await(Game, "her think", [&] { return Table->IsThinking(); });
  Game.World().CloseScene(*Table->Owner().GetScene());
  Game.Run(0.5s);
  EXPECT_FALSE(Table);
  // Exactly one cancellation: the worker has to notice that the scene is gone and must not report
  // it twice.
  EXPECT_EQ(Game.Log().Count("[Presenter] ComputerPlayer ThinkTask Canceled."), 1);
}

}  // namespace

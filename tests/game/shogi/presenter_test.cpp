/*
 * Drives the presenter through its view as the table does: set up a game, start it, ask for the
 * computer's move, then step the game. The answer arrives only in a later step, so a test can look
 * or interrupt in between.
 */
#include "game/shogi/presenter.h"

#include "support/test_game.h"

namespace {

using namespace game::DobutsuShogi;
using namespace test;

struct NotingView : View {
  void SetMoveResult(bool is_player1_turn, const MoveResult&) override {
    // One digit per move, so "21" reads as the computer first and then the user.
    Movers += is_player1_turn ? "1" : "2";
  }
  std::string Movers;
};

class ShogiPresenter : public testing::Test {
 protected:
  ShogiPresenter() {
    Game.Register<NotingView>().Load(R"(
- name: Table
  components: [NotingView, Presenter: {_View: ., _AISettings: [{ThinkDepth: 5, PruneLv: 3}]}]
)");
    Table = Game.Find<NotingView>("Table");
  }

  void StartThinking(int32_t level = 0) {
    Table->OnSetupGame(-1, level, false, true, false);
    Table->OnStartGame();
    Table->OnThinkComputerMove();
  }

  TestGame Game;
  engine::Ref<NotingView> Table;
};

TEST_F(ShogiPresenter, TheComputersMoveArrivesInALaterFrameAndPassesTheTurn) {
  // Only level 0 has a setting. Level 7 is logged, and the computer moves nevertheless.
  StartThinking(7);
  EXPECT_TRUE(Game.Log().Has("no opponent of level 7"));
  EXPECT_FALSE(Table->IsUserTurn());
  Game.Step();
  ASSERT_TRUE(Table->IsUserTurn());
  Table->OnSubmitUserMove(Table->PossibleMoves().front());
  EXPECT_EQ(Table->Movers, "21");
  EXPECT_EQ(Table->OnRequestRecord(), "0,3,2\n7,4,3\n");
}

TEST_F(ShogiPresenter, AThinkNeverLandsInALaterGameOrOnADeadPresenter) {
  // Closing the scene comes last because it destroys Table, which the other interruptions need.
  const std::function<void()> interruptions[] = {
      [&] { Table->OnSetupGame(-1, 0, false, true, false); },
      [&] { Table->OnUndo(); },
      [&] { Table->OnSetupGameWithRecord("10,6,0\n"); },
      [&] { Game.World().CloseScene(Game.World().ActiveScene()); },
  };
  for (const auto& interrupt : interruptions) {
    StartThinking();
    interrupt();
    // One step is enough for an answer to land, so two would show a late one.
    Game.Step(2);
    EXPECT_EQ(Game.Log().Take("[Presenter] ComputerPlayer ThinkTask Canceled.\n"), 1);
    if (Table) EXPECT_EQ(Table->Movers, "");
  }
}

}  // namespace

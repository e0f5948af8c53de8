/*
 * Checks the rules by replaying written games, and the computer opponent by its known choices and
 * scores. A record has one move per line: the cell it leaves, or -1 for a drop, the cell it goes
 * to, and the piece. Played turns such a text into a model, whose result, history or hash is then
 * compared. The opponent searches on a board of its own, so the last test holds the two boards
 * together by their hashes.
 */
#include "game/shogi/rules/model.h"
#include "support/captured_log.h"

namespace {

using namespace game::DobutsuShogi;
using Const::Result;

// Both sides get the same setting; without one they are users. The players are set before the
// record is replayed, and the kind matters, as users and computers have different numbers of
// possible moves.
Model Played(std::string_view record, bool start_player1 = true, std::optional<AISetting> both = {}) {
  Model model;
  model.SetGamePlayer(both, both);
  model.SetupGame(start_player1, record);
  return model;
}

uint64_t HashOf(const Model& model) {
  return State::CreateStateHash(model.GetAllPieces(), model.IsPlayer1Turn());
}

// Walks the tree on one model, taking back each move before the next. A finished game counts as
// one leaf at whatever depth it ends. The last level only counts its moves without playing them: 4
// at depth 1 from the start.
int64_t CountLeaves(Model& model, int depth) {
  if (depth == 0 || model.GameResult() != Result::None) return 1;
  const std::vector<Move> moves = model.GetCurrentPlayerPossibleMoves();
  if (depth == 1) return std::ssize(moves);
  int64_t leaves = 0;
  for (const Move& move : moves) {
    model.SubmitMove(move);
    leaves += CountLeaves(model, depth - 1);
    model.Undo();
  }
  return leaves;
}

class ShogiRules : public testing::Test {
 protected:
  test::CapturedLog Log;
};

// The counts come from an independent program. They also show that Undo restores everything.
TEST_F(ShogiRules, TheGameTreeHasItsKnownNumberOfLeaves) {
  Model computers = Played("", true, AISetting());
  const int64_t expected[] = {4, 17, 123, 980, 8174, 72240, 651499};
  for (int depth = 1; depth <= 7; ++depth) EXPECT_EQ(CountLeaves(computers, depth), expected[depth - 1]);
  EXPECT_EQ(HashOf(computers), 0x0000312040090768U);

  // Between users the tree is larger: 72663 leaves at depth 6 against 72240 between computers.
  Model users = Played("");
  EXPECT_EQ(CountLeaves(users, 6), 72663);
  EXPECT_EQ(CountLeaves(users, 7), 658804);
}

TEST_F(ShogiRules, AChickPromotesAttacksAsAHenAndIsCapturedAsAChick) {
  // The chick takes the one on 4 and then enters the far row at 1, where it promotes. The giraffe
  // on 0 captures it there, and in player 2's hand it must be a plain chick again.
  Model model = Played("7,4,3\n1,3,0\n4,1,3\n");
  const MoveResult promotion = *model.GetLastMoveResult();
  EXPECT_TRUE(promotion.Promotion);
  EXPECT_EQ(promotion.TurnCount, 3);
  EXPECT_EQ(promotion.Piece->GetName(), "ニワトリ");

  const MoveResult capture =
      model.SubmitMove(model.GetCurrentPlayer().Command({0, 1, Const::PieceKind::Giraffe}, model.GetBoard()));
  EXPECT_TRUE(capture.CapturePromotionPiece);
  EXPECT_EQ(model.Player2().GetPiece(Const::PieceKind::Chick)->GetName(), "ヒヨコ");
}

TEST_F(ShogiRules, GamesEndByCatchTryOrThirdRepetition) {
  // The first game ends by taking the lion. In the second the lion reaches the far row but could
  // be taken there, so the try is refused and logged; in the third the giraffe is gone and the try
  // wins. The last two differ by one move: the starting position counts as the first occurrence,
  // returns after four moves, and makes the draw after eight.
  const std::pair<const char*, Result> games[] = {
      {"7,4,3\n0,3,2\n4,1,3\n", Result::WinPlayer1},
      {"10,6,0\n1,5,0\n6,3,0\n0,1,2\n3,0,0\n", Result::None},  // the giraffe could take the lion
      {"10,6,0\n0,3,2\n6,3,0\n1,5,0\n3,0,0\n", Result::WinPlayer1},
      {"10,6,0\n1,5,0\n6,10,0\n5,1,0\n10,6,0\n1,5,0\n6,10,0\n", Result::None},
      {"10,6,0\n1,5,0\n6,10,0\n5,1,0\n10,6,0\n1,5,0\n6,10,0\n5,1,0\n", Result::Draw},
  };
  for (const auto& [record, result] : games) {
    const Model model = Played(record);
    EXPECT_EQ(model.GameResult(), result) << record;
    EXPECT_EQ(model.GetRecordString(), record);
  }
  EXPECT_EQ(Log.Count("トライっぽいが"), 1);
}

TEST_F(ShogiRules, ALionThatStaysAfterARefusedTryHasNotWonAndASideWithNoMoveLoses) {
  // Player 1 walls the lion in on the far row.
  const Model model = Played(
      "7,4,3\n0,3,2\n9,7,1\n3,6,2\n11,8,2\n6,7,2\n8,5,2\n1,3,0\n5,2,2\n7,6,2\n10,8,0\n6,9,2\n"
      "8,5,0\n9,10,2\n5,1,0\n10,9,2\n1,0,0\n3,6,0\n2,1,2\n9,10,2\n-1,2,1\n10,11,2\n-1,3,3\n11,10,2\n");
  // A replay stops at a bad line, so the count proves that the whole record was played. Player 1's
  // lion then stands on 0 behind its own pieces on 1, 2, 3 and 4, and nothing of that side can
  // move.
  ASSERT_EQ(model.GetMoveHistoryCount(), 24);
  EXPECT_TRUE(model.GetCurrentPlayerPossibleMoves().empty());
  EXPECT_EQ(model.GameResult(), Result::WinPlayer2);
}

TEST_F(ShogiRules, AReplayStopsAtTheFirstLineThatIsNotAPossibleMove) {
  // The piece may be given by name in either case, and lines may end in a carriage return and line
  // feed.
  EXPECT_EQ(Played("10,6,lion\r\n1,3,LION\r\n").GetMoveHistoryCount(), 2);
  for (const char* bad :
       {"1,3", "x,3,0", "99,3,0", "1,-7,0", "-1,5,3", "-1,5,9", "6,10,0", "1,3,2", "5,8,0"}) {
    Log.Clear();
    // The bad line stands second, so one move must remain, and the good line after it must not be
    // played.
    EXPECT_EQ(Played(engine::Format("10,6,0\n{0}\n1,3,0\n", bad)).GetMoveHistoryCount(), 1) << bad;
    EXPECT_TRUE(Log.Has("Line 2 of the game record")) << bad;
  }
}

TEST_F(ShogiRules, TheOpponentScoresAndExaminesExactlyAsKnown) {
  const Model model = Played("", false);
  const std::pair<int32_t, std::array<int32_t, 4>> scores[] = {
      {0, {0, 0, 0, 60}}, {4, {0, 60, 0, 0}}, {5, {0, 0, 0, -60}}};
  for (const auto& [depth, expected] : scores) {
    AI ai({.ThinkDepth = depth, .PruneLv = 3});
    ai.Think(model, {});
    std::vector<AIThinkResult> results = ai.ResultList();
    // The order of the results is not what is tested, so they are sorted by their cells before the
    // comparison.
    std::ranges::sort(
        results, {}, [](const AIThinkResult& result) { return std::pair(result.FromIndex, result.ToIndex); });
    ASSERT_EQ(results.size(), 4U);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(results[i].Point, expected[i]) << "depth " << depth << ", move " << i;
    // The number of examined moves also catches a change in the pruning that leaves the scores as
    // they were.
    if (depth == 5) EXPECT_EQ(ai.ExaminedMoves(), 17753);
  }
}

TEST_F(ShogiRules, TheOpponentUsesItsBookBreaksTiesByLevelAndAvoidsRepeating) {
  const auto choice = [](const Model& model, AISetting setting) {
    const Move move = AI(setting).Think(model, {});
    return std::pair(move.FromIndex, move.ToIndex);
  };
  EXPECT_EQ(choice(Played("11,8,2\n"), {}), std::pair(0, 3));
  // At depth 5 the first three moves score the same, as the test above shows, so the second number
  // of the setting decides between them: 0 gives 0 to 3, and 1 gives 1 to 3.
  EXPECT_EQ(choice(Played("", false), {5, 0, 3}), std::pair(0, 3));
  EXPECT_EQ(choice(Played("", false), {5, 1, 3}), std::pair(1, 3));
  // These four moves lead back to the starting position. Moving from 1 to 3 would repeat what has
  // been played, so the equally good move from 1 to 5 is taken.
  EXPECT_EQ(choice(Played("1,3,0\n10,8,0\n3,1,0\n8,10,0\n", false), {5, 1, 3}), std::pair(1, 5));
}

TEST_F(ShogiRules, TheSearchBoardFollowsTheRulesThroughWholeGames) {
  for (int32_t depth = 0; depth <= 3; ++depth) {
    Model model = Played("", true, AISetting());
    for (AI ai({depth, depth % 2, depth}); model.GameResult() == Result::None;) {
      const Move move = ai.Think(model, {});
      model.SubmitMove(move);
      // The search's board, built from the model after the move, must agree with it on the pieces
      // and the side to move.
      ASSERT_EQ(AIModel(model).CreateHash(), HashOf(model));
      // The list can be empty, and then there is nothing to compare. Otherwise exactly one
      // examined move must have led to the position that the real model reached.
      if (!ai.ResultList().empty())
        ASSERT_EQ(std::ranges::count(ai.ResultList(), HashOf(model), &AIThinkResult::Hash), 1);
    }
  }
}

}  // namespace

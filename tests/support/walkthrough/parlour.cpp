/*
 * Plays the board game by reading the model for the position and pointing at the table's objects
 * for the moves. A turn is awaited, a move is worked out from the model, and two shots carry it
 * out; this repeats until the view reports the end. The model is only read here, so its move count
 * shows whether the table took the input.
 */
#include "support/walkthrough/parlour.h"

#include "game/shogi/presenter.h"
#include "game/shogi/table/dobutsu_shogi_view.h"
#include "game/shogi/table/user_input.h"
#include "support/boot.h"
#include "support/pointing.h"
#include "support/walkthrough/offer.h"

namespace test {
namespace {

using namespace game::DobutsuShogi;

constexpr std::string_view Table = "Shogi/Game";

// Pieces are matched by identity with the model's own pointer, so the piece must come from the
// game now on the table.
engine::Vector3 PlaceOf(TestGame& game, const std::shared_ptr<Piece>& piece) {
  for (const auto& object : game.Find<DobutsuShogiView>(Table)->AllPieceObjects()) {
    if (object->BindPiece() == piece) return object->Owner().Position();
  }
  throw std::runtime_error("a piece of the game is not on the table");
}

}  // namespace

const Model& ShogiGame(TestGame& game) { return game.Find<Presenter>(Table)->GetModel(); }

bool AwaitShogiTurn(TestGame& game) {
  const auto view = game.Find<DobutsuShogiView>(Table);
  const auto input = game.Find<UserInput>(Table);
  const auto is_over = [view] { return view->CurrentState() == DobutsuShogiView::State::AfterEvent; };
  Await(game, "the player's turn", [&] { return input->IsWaitInput() || is_over(); }, 60s);
  // Input that is waiting decides the answer, so false means that the wait ended through the
  // view's AfterEvent state.
  return input->IsWaitInput();
}

void MakeShogiMove(TestGame& game, const Move& move) {
  const Model& model = ShogiGame(game);
  const int32_t moves_before = model.GetMoveHistoryCount();
  // The target is looked up before any shot, while the board still shows the position before the
  // move.
  const std::shared_ptr<Piece> victim = model.GetBoard().PiecesOnBoard.at(move.ToIndex);
  Aim(game, PlaceOf(game, move.Piece));  // the pointer comes on only when the head is down
  Shoot(game, PlaceOf(game, move.Piece));
  if (victim) {
    // An occupied target is shot at through the piece standing there, an empty one through its
    // cell: index 4 gives "Shogi/Board/Cell4".
    Shoot(game, PlaceOf(game, victim));
  } else {
    Shoot(game, engine::Format("Shogi/Board/Cell{0}", move.ToIndex));
  }
  if (model.GetMoveHistoryCount() == moves_before)
    throw std::runtime_error("the table refused " + move.ToString());
}

Move BestShogiMove(TestGame& game) { return AI({.ThinkDepth = 5, .PruneLv = 3}).Think(ShogiGame(game), {}); }

void WinShogi(TestGame& game) {
  while (AwaitShogiTurn(game)) MakeShogiMove(game, BestShogiMove(game));
  // Only a win of player 2 is refused here. After any other result the door still has to become
  // active.
  if (ShogiGame(game).GameResult() == Const::Result::WinPlayer2) throw std::runtime_error("Lirra won");
  Await(game, "the door", [door = game.Find("WayOut")] { return door->IsActive(); });
  AcceptOffer(game, "WayOut");
}

}  // namespace test

// What the tests of the table share.
#pragma once

#include "engine/physics/rigidbody.h"
#include "game/shogi/table/dobutsu_shogi_view.h"
#include "game/shogi/table/user_input.h"
#include "support/boot.h"
#include "support/matchers.h"
#include "support/walkthrough/parlour.h"

namespace test {

using namespace game::DobutsuShogi;
using engine::Ref;
using engine::Vector3;

class ShogiTableTest : public testing::Test {
 protected:
  /// Enters the real Parlour, or whichever scene the test has provided under that name.
  void Enter() {
    StartIn(Game, "Parlour");
    Table = Game.Find<DobutsuShogiView>("Shogi/Game");
    Input = Game.Find<UserInput>("Shogi/Game");
  }

  /// From -1 is a drop of the only kind in hand.
  Move MoveOf(int32_t from, int32_t to) {
    for (const Move& move : ShogiGame(Game).GetCurrentPlayerPossibleMoves()) {
      if (move.FromIndex == from && move.ToIndex == to) return move;
    }
    throw std::runtime_error(engine::Format("{0} to {1} is not a possible move", from, to));
  }

  Ref<engine::Object> Cell(int32_t index) { return Game.Find(engine::Format("Shogi/Board/Cell{0}", index)); }
  Ref<PieceObject> PieceOn(int32_t index) {
    return Game.Find<BoardObject>("Shogi/Board")->GetPieceObject(index);
  }

  /// Every piece lies still where the rules have it, facing the right way, with the right side up.
  void ExpectTableMatchesModel() {
    SCOPED_TRACE(ShogiGame(Game).GetRecordString());
    std::vector<Vector3> places;
    for (const std::shared_ptr<Piece>& piece : ShogiGame(Game).GetAllPieces()) {
      const auto found =
          std::ranges::find(Table->AllPieceObjects(), piece, [](auto object) { return object->BindPiece(); });
      ASSERT_NE(found, Table->AllPieceObjects().end());
      const engine::Object& object = (*found)->Owner();
      SCOPED_TRACE(object.Name());
      EXPECT_EQ((*found)->PieceKind(), piece->GetKind());
      EXPECT_TRUE(object.IsActiveInHierarchy() && (*found)->GetRigidbody()->IsKinematic());
      EXPECT_LE(engine::Angle(object.Forward(), Vector3(0, 0, piece->Player1Piece() ? 1 : -1)), 5.1f);
      EXPECT_NEAR(object.Up().y, piece->IsPromotion() ? -1 : 1, 0.001f);
      EXPECT_TRUE(LiesInItsPlace(object, *piece));
      for (const Vector3& other : places) EXPECT_GT(engine::Distance(other, object.Position()), 0.08f);
      places.push_back(object.Position());
    }
  }

  bool LiesInItsPlace(const engine::Object& object, const Piece& piece) {
    const auto is_under = [&](const engine::Object* place) {
      return engine::Distance(place->Position(), object.Position()) < 0.004f;
    };
    if (piece.PositionIndex() >= 0) return is_under(Cell(piece.PositionIndex()).Get());
    return std::ranges::any_of(Game.Find(piece.Player1Piece() ? "Shogi/Hand1P" : "Shogi/Hand2P")->Children(),
                               is_under);
  }

  TestGame Game;
  Ref<DobutsuShogiView> Table;
  Ref<UserInput> Input;
};

/// Notes how far a piece ever jumps as it enters or leaves a hand in play.
struct HandWatcher : engine::Component {
  void OnLateUpdate() override {
    const auto& view = *Owner().GetComponent<DobutsuShogiView>();
    for (size_t i = 0; i < Last.size(); ++i) {
      const PieceObject& piece = *view.AllPieceObjects()[i];
      const std::pair now(piece.GetPortableObject()->IsAttached(), piece.Owner().Position());
      // In the set-up it comes out of the drawer, wherever it lay in there.
      const bool counts = view.CurrentState() == DobutsuShogiView::State::Play || !now.first;
      if (now.first != Last[i].first && counts) {
        ++Handovers;
        LongestJump = std::max(LongestJump, engine::Distance(now.second, Last[i].second));
      }
      Last[i] = now;
    }
  }

  std::array<std::pair<bool, Vector3>, Const::PieceMaxNum> Last;
  int Handovers = 0;
  float LongestJump = 0;
};

}  // namespace test

/*
 * Turns the clips on a set-up or clean-up timeline into calls on the table's view at the moment a
 * clip starts to play: one asks for a piece to be placed by hand, the other switches groups of
 * pieces between being held still and physics. A clip without a view logs a warning and does
 * nothing more.
 */
#include "game/shogi/scripting/shogi_clips.h"

namespace game {
namespace {

void WarnOfNoView(const engine::ClipBehaviour& clip) {
  Log::Warning("{0}: {1} is given no DobutsuShogiView", clip.Owner().Name(), clip.ClipName());
}

}  // namespace

void DobutsuShogiMovePiece::Describe(engine::Fields<DobutsuShogiMovePiece>& fields) {
  fields.Add("_View", &DobutsuShogiMovePiece::View);
  fields.Add("_BoardIndex", &DobutsuShogiMovePiece::BoardIndex);
}

void DobutsuShogiMovePieceBehaviour::OnPlay() {
  if (!View) return WarnOfNoView(*this);
  View->RequestSetupPieceAction(BoardIndex, static_cast<float>(ClipDuration()));
}

void DobutsuShogiSetKinematicPieces::Describe(engine::Fields<DobutsuShogiSetKinematicPieces>& fields) {
  fields.Add("_View", &DobutsuShogiSetKinematicPieces::View);
  fields.Add("_TargetCategory", &DobutsuShogiSetKinematicPieces::TargetCategory);
  fields.Add("_IsKinematic", &DobutsuShogiSetKinematicPieces::IsKinematic);
}

void DobutsuShogiSetKinematicPiecesBehaviour::OnPlay() {
  if (!View) return WarnOfNoView(*this);
  // The category is tested bit by bit, so one clip can cover several groups: 5 reaches Player 1's
  // stand (1) and the board (4), while 0 reaches none.
  const auto covers = [this](Category part) {
    return (static_cast<int>(TargetCategory) & static_cast<int>(part)) != 0;
  };
  if (covers(Category::Captured1P)) View->SetKinematic1PPieces(IsKinematic);
  if (covers(Category::Captured2P)) View->SetKinematic2PPieces(IsKinematic);
  if (covers(Category::Board)) View->SetKinematicBoardPieces(IsKinematic);
}

}  // namespace game

/*
 * Turns pointer events on pieces and cells into one chosen move. StartInput borrows the pointer
 * and the partner's AI and opens the turn through IsWaitInput_, which the event handlers test
 * first. A shot at a piece of the side to move selects it and gathers its moves; a later shot at a
 * cell, or at a piece of the other side, looks among them for one to that index. A match ends the
 * turn and then goes to the callback, while CancelInput ends the turn without calling it.
 * Meanwhile OnUpdate switches the pointer by the pitch of the head.
 */
#include "game/shogi/table/user_input.h"

#include <algorithm>

#include "game/partner/commands/partner_ai.h"
#include "game/partner/partner.h"
#include "game/player/player.h"

namespace game::DobutsuShogi {
namespace {

constexpr auto PointerBit = game::Player::FunctionMask::Pointer;
constexpr float CoolTimeScaleInTurn = 0.1f;

Ref<game::Player> FindPlayer() { return game::Player::IsExists() ? game::Player::Instance() : nullptr; }

}  // namespace

void UserInput::Describe(engine::Fields<UserInput>& fields) {
  fields.Add("_BoardObject", &UserInput::BoardObject_).Required();
  fields.Add("_PointerOffsetY", &UserInput::PointerOffsetY_);
  fields.Add("_PointerAngleX", &UserInput::PointerAngleX_);
  fields.Add("_PointerEnableEulerPitchAngle", &UserInput::PointerEnableEulerPitchAngle_)
      .Note("how far the head must look down for the pointer to work");
  fields.Handler("OnLookPiece", &UserInput::OnLookPiece);
  fields.Handler("OnUnlookPiece", &UserInput::OnUnlookPiece);
  fields.Handler("OnSelectPiece", &UserInput::OnSelectPiece);
  fields.Handler("OnLookBoardPosition", &UserInput::OnLookBoardPosition);
  fields.Handler("OnUnlookBoardPosition", &UserInput::OnUnlookBoardPosition);
  fields.Handler("OnSelectBoardPosition", &UserInput::OnSelectBoardPosition);
}

void UserInput::StartInput(bool is_player1_turn, std::vector<Move> possible_moves,
                           engine::Callback<const Move&> callback_on_finished) {
  CancelInput();  // or the borrowed settings would be taken for the original ones
  IsPlayer1Turn_ = is_player1_turn;
  PossibleMoves_ = std::move(possible_moves);
  CallbackOnFinished_ = std::move(callback_on_finished);
  IsWaitInput_ = PointerRestrictionEnable_ = true;

  if (const Ref<game::Player> player = FindPlayer()) {
    player->Pointer()->SetCoolTimeScale(CoolTimeScaleInTurn);
    // Read before the next line turns the pointer on, so that EndInput can give back the state
    // from before the turn.
    BackupEnablePointer_ = player->HasFunction(PointerBit);
    player->SetFunction(PointerBit, true, true);
    player->Pointer()->ChangePointerOffsetYAndAngleX(PointerOffsetY_, PointerAngleX_);
    player->Pointer()->AddMissEvent({this, &UserInput::OnUnselectPiece});
  }
  if (Partner::IsExists()) {
    Partner& partner = *Partner::Instance();
    partner.SetAIEnabled(false);
    BackupAcceptCommandOnDisable_ = partner.AI()->AcceptCommandOnDisable();
    partner.AI()->SetAcceptCommandOnDisable(false);
  }
  UnselectAll();
}

void UserInput::CancelInput() {
  if (!IsWaitInput_) return;
  UnselectAll();
  EndInput();
}

void UserInput::EndInput() {
  if (const Ref<game::Player> player = FindPlayer())
    player->SetFunction(PointerBit, BackupEnablePointer_, true);
  if (Partner::IsExists()) Partner::Instance()->SetAIEnabled(true);
  ReturnSettings();

  BoardObject_->SetInactiveAllLookPositionEffects();
  // Once IsWaitInput_ is false, OnUnlookPiece ignores its event, so a piece still under the
  // pointer would stay lit if its effect were not ended here.
  if (const auto looked_at = std::exchange(CurrentLookPieceObject_, nullptr))
    looked_at->SetActiveLookEffect(false);
  PointerRestrictionEnable_ = IsWaitInput_ = false;
}

void UserInput::ReturnSettings() {
  if (const Ref<game::Player> player = FindPlayer(); player && player->Pointer()) {
    player->Pointer()->SetCoolTimeScale(1);
    player->Pointer()->RevertPointerOffsetYAndAngleX();
    // Names the same object and method as AddMissEvent in StartInput. The two must change
    // together, or a miss would go on calling this object after the turn.
    player->Pointer()->RemoveMissEvent({this, &UserInput::OnUnselectPiece});
  }
  if (Partner::IsExists() && Partner::Instance()->AI())
    Partner::Instance()->AI()->SetAcceptCommandOnDisable(BackupAcceptCommandOnDisable_);
}

void UserInput::OnDestroy() {
  // Leaves the effects on the board and pieces alone, unlike EndInput. A turn that has already
  // ended has nothing left to give back.
  if (IsWaitInput_) ReturnSettings();
}

void UserInput::OnUpdate() {
  const Ref<game::Player> player = PointerRestrictionEnable_ ? FindPlayer() : nullptr;
  if (!player || !player->FaceTransform()) return;
  // With the default setting of 20 the pointer works from 20 to 120 degrees. A pitch of 30 gives
  // 10, which is in range; a pitch of 350 gives 330, which is not.
  const float beyond = player->FaceTransform()->LocalEulerAngles().x - PointerEnableEulerPitchAngle_;
  const bool looks_down = beyond >= 0 && beyond <= PointerRestrictionRange;
  const bool is_shooting = player->ActivePointer() && player->ActivePointer()->IsPointerActive();
  // Raising the head does not cut off a pointer that is in use: it is switched off in the first
  // update that finds it inactive with the head still out of range.
  if (looks_down || !is_shooting) player->SetFunction(PointerBit, looks_down, false);
}

void UserInput::OnLookPiece(Ref<PieceObject> object) {
  if (!Accepts(object) || !(IsOwn(*object) || FindMoveTo(object->BindPiece()->PositionIndex()))) return;
  object->SetActiveLookEffect(true);
  CurrentLookPieceObject_ = object;
}

void UserInput::OnUnlookPiece(Ref<PieceObject> object) {
  if (!Accepts(object)) return;
  object->SetActiveLookEffect(false);
  // If the pointer goes from one piece to another and the new look arrives before the old unlook,
  // the record of the new piece must survive.
  if (CurrentLookPieceObject_ == object) CurrentLookPieceObject_ = nullptr;
}

void UserInput::OnSelectPiece(Ref<PieceObject> object) {
  if (!Accepts(object)) return;
  if (IsOwn(*object)) return SelectPiece(object);
  // A piece of the other side stands for its cell, so this captures it if the selected piece can
  // move there. With nothing selected, the shot has no effect.
  OnSelectBoardPosition(object->BindPiece()->PositionIndex());
}

void UserInput::OnLookBoardPosition(int32_t index) {
  // An occupied cell is left to OnLookPiece, which lights the piece itself.
  if (IsWaitInput_ && FindMoveTo(index) && !BoardObject_->IsExistsPieceObject(index))
    BoardObject_->SetActiveLookPositionEffect(index, true);
}

void UserInput::OnUnlookBoardPosition(int32_t index) {
  if (IsWaitInput_) BoardObject_->SetActiveLookPositionEffect(index, false);
}

void UserInput::OnSelectBoardPosition(int32_t index) {
  if (IsWaitInput_ && SelectPieceObject_) SelectBoardPosition(index);
}

void UserInput::OnUnselectPiece() {
  if (IsWaitInput_) UnselectAll();
}

// UnselectAll leaves SelectPiecePossibleMoves_ filled, so the test of SelectPieceObject_ is what
// keeps the moves of an earlier selection from matching. The result points into that list and
// holds until SelectPiece replaces it.
const Move* UserInput::FindMoveTo(int32_t index) const {
  const auto found = std::ranges::find(SelectPiecePossibleMoves_, index, &Move::ToIndex);
  return SelectPieceObject_ && found != SelectPiecePossibleMoves_.end() ? &*found : nullptr;
}

void UserInput::SelectPiece(Ref<PieceObject> object) {
  std::vector<Move> moves;
  std::vector<int32_t> destinations;
  for (const Move& move : PossibleMoves_) {
    if (move.Piece != object->BindPiece()) continue;
    moves.push_back(move);
    destinations.push_back(move.ToIndex);
  }
  // Shooting an own piece that cannot move also drops the selection made before it.
  if (moves.empty()) return UnselectAll();

  SelectPiecePossibleMoves_ = std::move(moves);
  // Does not touch the list just stored. A second shot at the selected piece skips this and sets
  // the same effects again.
  if (SelectPieceObject_ && SelectPieceObject_ != object) UnselectAll();
  object->SetActiveSelectEffect(true);
  SelectPieceObject_ = object;
  BoardObject_->SetActivePossibleMoveEffects(destinations);
}

void UserInput::SelectBoardPosition(int32_t index) {
  const Move* const found = FindMoveTo(index);
  // Drops the selection whether or not there is a move, so a shot at an unreachable cell means
  // choosing a piece again. What was found stays valid, since the list is kept.
  UnselectAll();
  if (!found) return;
  const Move move = *found;  // the callback may start the next turn
  // Must come before the callback: a StartInput made from there then finds no turn to cancel, and
  // backs up the returned settings instead of the borrowed ones.
  EndInput();
  CallbackOnFinished_(move);
}

void UserInput::UnselectAll() {
  if (const Ref<PieceObject> selected = std::exchange(SelectPieceObject_, nullptr)) {
    selected->SetActiveSelectEffect(false);
    selected->SetActiveLookEffect(false);
  }
  BoardObject_->SetInactivePossbleMoveEffects();
}

}  // namespace game::DobutsuShogi

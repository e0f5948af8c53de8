/*
 * Ties the pieces of the rules to the piece objects on the table. A layout frees all objects,
 * binds one of the right kind to each piece and registers it on the board or a stand, then applies
 * its pose or keeps it until a set-up clip asks for it. A move updates the registrations at once
 * and hands the object with its target pose to the character controller, which carries the motion
 * out.
 */
#include <algorithm>

#include "game/shogi/acting/character_action_controller.h"
#include "game/shogi/table/dobutsu_shogi_view.h"

namespace game::DobutsuShogi {

Ref<PieceObject> DobutsuShogiView::BindFreeObject(const std::shared_ptr<Piece>& piece) {
  for (const Ref<PieceObject>& object : AllPieceObjects_) {
    if (!object || !object->IsFree() || object->PieceKind() != piece->GetKind()) continue;
    object->Bind(piece);
    return object;
  }
  Log::Error("{0}: there are too few piece objects of the kind {1}", Name(), piece->GetKind());
  return nullptr;
}

void DobutsuShogiView::LayoutAllPieces(const AllPieces& all_pieces, bool move_immediate,
                                       bool keep_transform) {
  // All objects are released before any is bound, since BindFreeObject passes over those still
  // bound from the last game.
  for (const Ref<PieceObject>& object : AllPieceObjects_) {
    if (object) object->Unbind();
  }
  BoardObject_->Reset();
  Player1CapturedPieces_->Reset();
  Player2CapturedPieces_->Reset();
  ReservedMoveData_.clear();

  for (const std::shared_ptr<Piece>& piece : all_pieces) {
    const Ref<PieceObject> object = BindFreeObject(piece);
    if (!object) continue;
    // A negative position means that the piece is in a hand, and its side then decides which stand
    // it lies on.
    const PiecePose pose = piece->PositionIndex() >= 0
                               ? BoardObject_->AddPieceObject(*object, keep_transform)
                               : StandOf(piece->Player1Piece()).AddPieceObject(*object, keep_transform).Pose;
    if (move_immediate) {
      pose.ApplyTo(object->Owner());
    } else {
      // The object already counts as placed on its cell or slot; only its movement is still to
      // come.
      ReservedMoveData_.push_back({object, pose});
    }
  }
}

void DobutsuShogiView::RequestSetupPieceAction(int32_t index, float attach_duration) {
  const auto reserved = std::ranges::find_if(ReservedMoveData_, [index](const PieceMoveData& data) {
    return data.Obj && data.Obj->BindPiece()->PositionIndex() == index;
  });
  if (reserved == ReservedMoveData_.end())
    return Log::Warning("インデックス[{0}]に対応した配置情報が予約されていません", index);
  CharacterActionController_->InitialMovePiece(attach_duration, *reserved->Obj, reserved->Pose);
  // Each reserved pose is used once, so a second clip for the same cell only logs a warning.
  ReservedMoveData_.erase(reserved);
}

void DobutsuShogiView::SetMoveResult(bool is_player1_turn, const MoveResult& result) {
  IsThinking_ = false;
  CapturedPieces::Removed moving;
  // A negative origin is a drop from the hand, and the slot passed on is the one that the piece
  // leaves. In a capture it is the slot that the captured piece goes to, and in a plain move it
  // stays NoSlot.
  if (result.FromIndex < 0) {
    moving = StandOf(result.Piece->Player1Piece()).RemovePieceObject(*result.Piece);
  } else {
    // The captured object has to leave the target cell before the mover is added there. In the
    // other order ShowCapture would take the mover off instead.
    if (result.CapturedPiece) moving.Slot = ShowCapture(is_player1_turn, result);
    moving.Obj = BoardObject_->RemovePieceObject(result.FromIndex);
  }
  if (!moving.Obj) return;  // the layout has reported the missing object
  const PiecePose pose = BoardObject_->AddPieceObject(*moving.Obj, false);

  VoiceIds comment = VoiceTable_ ? VoiceTable_->MoveLines(is_player1_turn, result) : VoiceIds();
  // The exchange leaves the comment empty, so the character does not repeat what the spectator
  // says.
  if (TalkBySpectator_) TalkToPlayer(std::exchange(comment, {}), false);
  CharacterActionController_->MovePiece(is_player1_turn, result, *moving.Obj, pose, moving.Slot, comment);
}

int32_t DobutsuShogiView::ShowCapture(bool by_player1, const MoveResult& result) {
  const Ref<PieceObject> captured = BoardObject_->RemovePieceObject(result.ToIndex);
  if (!captured) return CapturedPieces::NoSlot;
  const auto [pose, slot] = StandOf(result.CapturedPiece->Player1Piece()).AddPieceObject(*captured, false);

  VoiceIds comment;
  // Catching the lion has its own line and does not use up the first-capture comment. The flag is
  // set even without a voice table, so a table given later does not bring the comment back.
  if (!result.Caught && VoicePlayedFlag_ != VoiceType::Captured) {
    if (VoiceTable_) comment = VoiceTable_->FirstCaptureLines();
    VoicePlayedFlag_ = VoiceType::Captured;
  }
  CharacterActionController_->CapturePiece(by_player1, result, *captured, pose, slot, comment);
  return slot;
}

}  // namespace game::DobutsuShogi

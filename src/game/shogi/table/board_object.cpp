/*
 * Keeps track of which piece object stands on which cell and switches two sets of highlights that
 * share the same cell numbers. An object must be bound to a piece before it is added, because its
 * cell is read from that piece. Removing an object only clears the registration; moving it on the
 * table is left to the caller, who gets a pose or the object back.
 */
#include "game/shogi/table/board_object.h"

namespace game::DobutsuShogi {
namespace {

void Switch(const Ref<Object>& effect, bool active) {
  if (effect) effect->SetActive(active);
}

}  // namespace

void BoardObject::Describe(engine::Fields<BoardObject>& fields) {
  fields.Add("_Locators", &BoardObject::Locators_).Note("by cell, as are the effects");
  fields.Add("_LookPositionEffects", &BoardObject::LookPositionEffects_);
  fields.Add("_PossibleMoveEffects", &BoardObject::PossibleMoveEffects_);
  fields.OnRead<&BoardObject::CheckSizes>();
}

void BoardObject::CheckSizes(const engine::Node&, engine::Reader&) {
  CheckSize(Locators_, "盤面のロケーターのサイズは{0}固定です");
  CheckSize(LookPositionEffects_, "視線注視時エフェクト配列のサイズは{0}固定です");
  CheckSize(PossibleMoveEffects_, "移動可能マス目エフェクト配列のサイズは{0}固定です");
}

bool BoardObject::CheckCell(int32_t index) const {
  if (!IsPlace(index)) Log::Error("{0}: there is no cell {1}", Name(), index);
  return IsPlace(index);
}

void BoardObject::Reset() {
  SetInactiveAllLookPositionEffects();
  EmptyPlaces();
}

PiecePose BoardObject::AddPieceObject(PieceObject& object, bool keep_transform) {
  // The cell is not passed in, so the piece's position must already be the new one when this is
  // called.
  const int32_t cell = object.BindPiece()->PositionIndex();
  // With a bad cell the object stays unregistered and its present pose comes back, so applying the
  // answer leaves it where it lies.
  if (!CheckCell(cell)) return PiecePose::Of(object.Owner());
  return Place(object, cell, keep_transform, {.Offset = 0.0025f, .Angle = 5});
}

Ref<PieceObject> BoardObject::RemovePieceObject(int32_t index) {
  // The cell is emptied in the same step that hands the object out. Null means either an empty
  // cell or a number that is no cell.
  return CheckCell(index) ? std::exchange(PieceObjects_[index], nullptr) : nullptr;
}

void BoardObject::SetActivePossibleMoveEffects(std::span<const int32_t> indices) {
  for (const int32_t index : indices) {
    if (const Ref<PieceObject> object = GetPieceObject(index)) {
      object->SetActivePossibleCatch(true);
    } else if (CheckCell(index)) {
      Switch(PossibleMoveEffects_[index], true);
    }
  }
}

void BoardObject::SetInactivePossbleMoveEffects() {
  // No record is kept of what was marked, so this goes over every piece and every marker. It
  // therefore also works after pieces have changed cells.
  for (const Ref<PieceObject>& object : PieceObjects_) {
    if (object) object->SetActivePossibleCatch(false);
  }
  for (const Ref<Object>& marker : PossibleMoveEffects_) Switch(marker, false);
}

void BoardObject::SetActiveLookPositionEffect(int32_t index, bool active) {
  if (CheckCell(index)) Switch(LookPositionEffects_[index], active);
}

void BoardObject::SetInactiveAllLookPositionEffects() {
  for (const Ref<Object>& highlight : LookPositionEffects_) Switch(highlight, false);
}

}  // namespace game::DobutsuShogi

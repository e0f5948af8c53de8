/*
 * Registers captured pieces in the lowest free slot of a stand and takes them off again by
 * identity. Removal leaves a gap instead of moving the others up: with slots 0 to 2 filled and 1
 * taken off, the next piece goes to 1, not 3.
 */
#include "game/shogi/table/captured_pieces.h"

#include <algorithm>

namespace game::DobutsuShogi {

void CapturedPieces::Describe(engine::Fields<CapturedPieces>& fields) {
  fields.Add("_Locators", &CapturedPieces::Locators_).Note("by slot");
  fields.OnRead<&CapturedPieces::CheckSizes>();
}

void CapturedPieces::CheckSizes(const engine::Node&, engine::Reader&) {
  CheckSize(Locators_, "持ち駒のロケーターのサイズは{0}固定です");
}

CapturedPieces::Placed CapturedPieces::AddPieceObject(PieceObject& object, bool keep_transform) {
  for (int32_t slot = 0; slot < CapturedPieceMaxNum; ++slot) {
    if (!PieceObjects_[slot])
      return {Place(object, slot, keep_transform, {.Offset = 0.002f, .Angle = 3}), slot};
  }
  // On a full stand the object is not registered: its present pose comes back with NoSlot.
  return {PiecePose::Of(object.Owner())};
}

CapturedPieces::Removed CapturedPieces::RemovePieceObject(const Piece& piece) {
  for (int32_t slot = 0; slot < CapturedPieceMaxNum; ++slot) {
    Ref<PieceObject>& object = PieceObjects_[slot];
    // Addresses are compared, not kinds, because two pieces of the same kind can lie on one stand.
    if (object && object->BindPiece().get() == &piece) return {std::exchange(object, nullptr), slot};
  }
  Log::Error("指定された駒が持ち駒に見つかりません : {0}", piece.GetKind());
  return {};
}

bool CapturedPieces::HasPiece() const {
  return std::ranges::any_of(PieceObjects_, [](const auto& object) { return static_cast<bool>(object); });
}

}  // namespace game::DobutsuShogi

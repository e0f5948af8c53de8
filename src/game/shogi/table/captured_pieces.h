#pragma once

#include "game/shogi/table/piece_holder.h"

namespace game::DobutsuShogi {

/// The stand on which one side keeps the pieces in its hand.
class CapturedPieces : public PieceHolder {
 public:
  /// The grid of slots.
  static constexpr int32_t CapturedPieceXMax = 4, CapturedPieceYMax = 2;
  /// All pieces but one's own lion.
  static constexpr int32_t CapturedPieceMaxNum = 7;
  static constexpr int32_t NoSlot = -1;

  struct Placed {
    PiecePose Pose;
    int32_t Slot = NoSlot;
  };
  struct Removed {
    Ref<PieceObject> Obj;
    int32_t Slot = NoSlot;
  };

  static void Describe(engine::Fields<CapturedPieces>& fields);

  CapturedPieces() : PieceHolder(CapturedPieceMaxNum) {}

  void Reset() { EmptyPlaces(); }
  /// Registers the object in the first free slot, if there is one.
  Placed AddPieceObject(PieceObject& object, bool keep_transform);
  /// Takes off the object that is bound to the piece; logs when there is none.
  Removed RemovePieceObject(const Piece& piece);
  bool HasPiece() const;

 private:
  void CheckSizes(const engine::Node&, engine::Reader&);
};

}  // namespace game::DobutsuShogi

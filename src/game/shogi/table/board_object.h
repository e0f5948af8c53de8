#pragma once

#include <span>
#include <vector>

#include "game/shogi/table/piece_holder.h"

namespace game::DobutsuShogi {

/// The board on the table: its twelve cells, what stands on them, and their highlights.
class BoardObject : public PieceHolder {
 public:
  static void Describe(engine::Fields<BoardObject>& fields);

  BoardObject() : PieceHolder(Const::BoardSize) {}

  void Reset();
  /// Registers the object on its piece's cell. With `keep_transform` the answer is the pose that it has.
  PiecePose AddPieceObject(PieceObject& object, bool keep_transform);
  Ref<PieceObject> RemovePieceObject(int32_t index);
  bool IsExistsPieceObject(int32_t index) const { return static_cast<bool>(GetPieceObject(index)); }

  /// Marks the empty cells among these, and the pieces on the others.
  void SetActivePossibleMoveEffects(std::span<const int32_t> indices);
  void SetInactivePossbleMoveEffects();
  void SetActiveLookPositionEffect(int32_t index, bool active);
  void SetInactiveAllLookPositionEffects();

 private:
  void CheckSizes(const engine::Node&, engine::Reader&);
  /// Logs a number that is no cell.
  bool CheckCell(int32_t index) const;

  std::vector<Ref<Object>> LookPositionEffects_ = std::vector<Ref<Object>>(Const::BoardSize);
  std::vector<Ref<Object>> PossibleMoveEffects_ = std::vector<Ref<Object>>(Const::BoardSize);
};

}  // namespace game::DobutsuShogi

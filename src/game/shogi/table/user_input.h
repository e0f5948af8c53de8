#pragma once

#include <vector>

#include "game/shogi/table/board_object.h"

namespace game::DobutsuShogi {

/// Lets the player choose a move with the pointer: first a piece, then a cell or a piece to capture. For that
/// time it borrows the pointer's settings, and keeps orders away from the partner.
class UserInput : public engine::Component {
 public:
  /// Degrees of head pitch, from the setting downwards, in which the pointer is on.
  static constexpr float PointerRestrictionRange = 100;

  static void Describe(engine::Fields<UserInput>& fields);

  bool IsWaitInput() const { return IsWaitInput_; }
  void StartInput(bool is_player1_turn, std::vector<Move> possible_moves,
                  engine::Callback<const Move&> callback_on_finished);
  /// Ends the turn, if one is waiting, with no move.
  void CancelInput();

  // For the triggers of the pieces and cells. They do nothing outside a turn.
  void OnLookPiece(Ref<PieceObject> object);
  void OnUnlookPiece(Ref<PieceObject> object);
  void OnSelectPiece(Ref<PieceObject> object);
  void OnLookBoardPosition(int32_t index);
  void OnUnlookBoardPosition(int32_t index);
  void OnSelectBoardPosition(int32_t index);
  /// For a shot that hits nothing.
  void OnUnselectPiece();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void EndInput();
  /// Puts back those of the borrowed settings that the next room would not.
  void ReturnSettings();
  bool Accepts(const Ref<PieceObject>& object) const { return IsWaitInput_ && object && !object->IsFree(); }
  bool IsOwn(const PieceObject& object) const { return object.BindPiece()->Player1Piece() == IsPlayer1Turn_; }
  /// Null unless a piece is selected that can go there.
  const Move* FindMoveTo(int32_t index) const;
  void SelectPiece(Ref<PieceObject> object);
  void SelectBoardPosition(int32_t index);
  void UnselectAll();

  Ref<BoardObject> BoardObject_;
  float PointerOffsetY_ = 0.13f;
  float PointerAngleX_ = 5;
  float PointerEnableEulerPitchAngle_ = 20;

  bool IsWaitInput_ = false;
  bool PointerRestrictionEnable_ = false;
  bool IsPlayer1Turn_ = false;
  std::vector<Move> PossibleMoves_;
  std::vector<Move> SelectPiecePossibleMoves_;
  Ref<PieceObject> SelectPieceObject_;
  Ref<PieceObject> CurrentLookPieceObject_;
  engine::Callback<const Move&> CallbackOnFinished_;
  bool BackupEnablePointer_ = false;
  bool BackupAcceptCommandOnDisable_ = false;
};

}  // namespace game::DobutsuShogi

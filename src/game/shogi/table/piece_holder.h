#pragma once

#include <string_view>
#include <vector>

#include "game/shogi/table/piece_object.h"

namespace game::DobutsuShogi {

/// What the board and the stands share: numbered places, and which piece object is registered on each.
class PieceHolder : public engine::Component {
 public:
  /// None for an empty place, and for a number that is no place.
  Ref<PieceObject> GetPieceObject(int32_t index) const {
    return IsPlace(index) ? PieceObjects_[index] : nullptr;
  }
  void SetKinamticToPieces(bool is_kinematic);

 protected:
  /// How far a hand may miss a place, in metres along each axis and in degrees.
  struct Jitter {
    float Offset, Angle;
  };

  explicit PieceHolder(int32_t places) : Locators_(places), PieceObjects_(places) {}

  bool IsPlace(int32_t index) const { return index >= 0 && index < std::ssize(PieceObjects_); }
  void EmptyPlaces() { PieceObjects_.assign(PieceObjects_.size(), nullptr); }
  /// Registers a bound object, and answers how it should lie there.
  PiecePose Place(PieceObject& object, int32_t index, bool keep_transform, Jitter jitter);
  /// Replaces a list that has not one entry for each place by an empty one that has. `warning` gets the size.
  void CheckSize(std::vector<Ref<Object>>& list, std::string_view warning) const;

  std::vector<Ref<Object>> Locators_;
  std::vector<Ref<PieceObject>> PieceObjects_;
};

}  // namespace game::DobutsuShogi

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shogi/rules/move.h"

namespace game::DobutsuShogi {

/// The moves of a game so far; also its undo stack.
class MoveHistory {
 public:
  const std::vector<MoveResult>& History() const { return History_; }
  bool IsEmpty() const { return History_.empty(); }

  void Reset() { History_.clear(); }
  void AddMove(MoveResult result);
  /// Removes and answers the last entry, which must exist.
  MoveResult UndoMove();

 private:
  std::vector<MoveResult> History_;
};

/// A game as text: one line of "from,to,kind" for each move.
namespace Record {

std::string CreateStringRecord(std::span<const MoveResult> results);
/// The moves have no pieces. A line that cannot be read is logged and ends the record.
std::vector<Move> CreateMoveRecord(std::string_view text);

}  // namespace Record
}  // namespace game::DobutsuShogi

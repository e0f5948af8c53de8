#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

/// The positions that a game has been through, to find repetitions.
class State {
 public:
  enum class PiecekindForHash {
    Invalid = -1,
    None,
    Player1Lion,
    Player1Elephant,
    Player1Giraffe,
    Player1Chick,
    Player1Hen,
    Player2Lion,
    Player2Elephant,
    Player2Giraffe,
    Player2Chick,
    Player2Hen,
  };

  /// Four bits a cell; from bit 48 two bits each for Player 1's elephants, giraffes and chicks in hand
  /// (Player 2's hand follows from the rest); bit 54 when Player 2 is to move.
  static uint64_t CreateStateHash(const AllPieces& all_pieces, bool is_player1_turn);

  void Reset() { *this = {}; }
  /// True when the position has now occurred too often.
  bool AddState(const AllPieces& all_pieces, bool is_player1_turn);
  void UndoState();
  int32_t GetHashCount(uint64_t hash) const;

 private:
  std::vector<uint64_t> States_;
  std::unordered_map<uint64_t, int32_t> CountByState_;
};

}  // namespace game::DobutsuShogi

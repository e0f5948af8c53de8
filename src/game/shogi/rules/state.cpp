/*
 * Packs a position into 64 bits and counts how often each one has occurred. Calls to AddState and
 * UndoState must keep step with the moves, since an undo takes back the latest entry.
 */
#include "game/shogi/rules/state.h"

namespace game::DobutsuShogi {
namespace {

using Code = State::PiecekindForHash;

constexpr int HandBit = 48;
constexpr int TurnBit = 54;

// Each side's codes run in the order of PieceKind, with the hen after the chick.
uint64_t CellCode(const Piece& piece) {
  const Code lion = piece.Player1Piece() ? Code::Player1Lion : Code::Player2Lion;
  // Player 2's hen is 6 + 3 + 1 = 10, which fits in four bits.
  return static_cast<uint64_t>(lion) + static_cast<uint64_t>(piece.GetKind()) + (piece.IsPromotion() ? 1 : 0);
}

}  // namespace

uint64_t State::CreateStateHash(const AllPieces& all_pieces, bool is_player1_turn) {
  uint64_t hash = is_player1_turn ? 0 : uint64_t{1} << TurnBit;
  for (const auto& piece : all_pieces) {
    if (!piece) continue;
    if (piece->PositionIndex() >= 0) {
      hash |= CellCode(*piece) << (4 * piece->PositionIndex());
    } else if (piece->Player1Piece() && piece->GetKind() != Const::PieceKind::Lion) {
      // Added, not or-ed, so that two chicks in hand make 2 at bit 52 and not 1.
      hash += uint64_t{1} << (HandBit + 2 * (static_cast<int>(piece->GetKind()) - 1));
    }
  }
  return hash;
}

bool State::AddState(const AllPieces& all_pieces, bool is_player1_turn) {
  States_.push_back(CreateStateHash(all_pieces, is_player1_turn));
  return ++CountByState_[States_.back()] > Const::AllowSameStateCount;
}

void State::UndoState() {
  if (States_.empty()) return;
  // The entry may stay behind at zero, which GetHashCount reports like a missing one.
  --CountByState_[States_.back()];
  States_.pop_back();
}

int32_t State::GetHashCount(uint64_t hash) const {
  const auto found = CountByState_.find(hash);
  return found == CountByState_.end() ? 0 : found->second;
}

}  // namespace game::DobutsuShogi

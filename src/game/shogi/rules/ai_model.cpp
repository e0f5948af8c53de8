/*
 * Plays moves on a compact copy of the position: cell types, a count for each hand slot, both
 * lions' cells and the turn. The constructor fills it from a Model, GetPossibleMoves lists moves
 * from step tables held as bit sets, and SubmitMove plays one and changes sides. The move list
 * rests on the cached cells from which the lions are attacked, so FindAttackers has to run after
 * each change to the board. CreateHash goes the other way and builds real pieces again, so that a
 * position can be looked up in the game's State.
 */
#include "game/shogi/rules/ai_model.h"

#include <bit>

#include "engine/core/log.h"
#include "game/shogi/rules/model.h"

namespace game::DobutsuShogi {
namespace {

using Const::PieceKind;
using enum Const::PieceKind;
using CellType = AIModel::CellType;
using enum AIModel::CellType;

/// For each cell, the cells that one step reaches, as bits.
using StepTable = std::array<uint16_t, Const::BoardSize>;

// Steps that leave the board give -1 and are skipped, which also keeps the shift count valid. A
// facing of -1 turns the steps round for Player 2: the step (0, -1) from cell 4 sets bit 1 for
// Player 1 and bit 7 for Player 2.
constexpr StepTable MakeStepTable(std::span<const IntVector2> steps, int32_t facing = 1) {
  StepTable table{};
  for (int32_t cell = 0; cell < Const::BoardSize; ++cell) {
    const auto [x, y] = Board::Index2XY(cell);
    for (const IntVector2 step : steps) {
      if (const int32_t target = Board::XY2Index(x + facing * step.X, y + facing * step.Y); target >= 0)
        table[cell] |= 1 << target;
    }
  }
  return table;
}

constexpr StepTable PieceMoveDataHiyokoP1 = MakeStepTable(ChickPiece::ChickMoveableOffsetForPlayer1);
constexpr StepTable PieceMoveDataHiyokoP2 = MakeStepTable(ChickPiece::ChickMoveableOffsetForPlayer1, -1);
constexpr StepTable PieceMoveDataNiwatoriP1 = MakeStepTable(ChickPiece::HenMoveableOffsetForPlayer1);
constexpr StepTable PieceMoveDataNiwatoriP2 = MakeStepTable(ChickPiece::HenMoveableOffsetForPlayer1, -1);
constexpr StepTable PieceMoveDataZou = MakeStepTable(ElephantPiece::MoveableOffset);
constexpr StepTable PieceMoveDataKirin = MakeStepTable(GiraffePiece::MoveableOffset);
constexpr StepTable PieceMoveDataLion = MakeStepTable(LionPiece::MoveableOffset);

// By cell type.
constexpr std::array PieceMoveData{StepTable{},
                                   PieceMoveDataHiyokoP1,
                                   PieceMoveDataHiyokoP2,
                                   PieceMoveDataNiwatoriP1,
                                   PieceMoveDataNiwatoriP2,
                                   PieceMoveDataZou,
                                   PieceMoveDataZou,
                                   PieceMoveDataKirin,
                                   PieceMoveDataKirin,
                                   PieceMoveDataLion,
                                   PieceMoveDataLion};
constexpr std::array CnvCellTypePieceKindData{Invalid,  Chick,   Chick,   Chick, Chick, Elephant,
                                              Elephant, Giraffe, Giraffe, Lion,  Lion};
// By cell type. A piece goes to the other side's hand, and a hen shares the chick's slot, so its
// promotion is lost: HiyokoP1 and NiwatoriP1 both go to slot 16. The -1 for None is no slot, so
// empty cells must be ruled out first.
constexpr std::array SlotWhenCaptured{-1,
                                      AIModel::AIIndexTopCaptureToriP2,
                                      AIModel::AIIndexTopCaptureToriP1,
                                      AIModel::AIIndexTopCaptureToriP2,
                                      AIModel::AIIndexTopCaptureToriP1,
                                      AIModel::AIIndexTopCaptureZouP2,
                                      AIModel::AIIndexTopCaptureZouP1,
                                      AIModel::AIIndexTopCaptureKirinP2,
                                      AIModel::AIIndexTopCaptureKirinP1,
                                      AIModel::AIIndexTopCaptureLionS,
                                      AIModel::AIIndexTopCaptureLionF};

// By slot.
constexpr int32_t FirstSlot = AIModel::AIIndexTopCaptureP1;
constexpr std::array CnvIndex2PieceKindData{Chick, Elephant, Giraffe, Lion, Chick, Elephant, Giraffe, Lion};
constexpr std::array SlotTypes{HiyokoP1, ZouP1, KirinP1, LionP1, HiyokoP2, ZouP2, KirinP2, LionP2};
constexpr int32_t SlotEnd = FirstSlot + SlotTypes.size();

uint32_t Reach(CellType type, int32_t cell) { return PieceMoveData[static_cast<size_t>(type)][cell]; }

/// Removes and answers the lowest cell of a set.
int32_t TakeLowest(uint32_t& cells) {
  // The set must not be empty, or the result is 32, which is no cell. From 0b1010 it answers 1 and
  // leaves 0b1000.
  const int32_t lowest = std::countr_zero(cells);
  cells &= cells - 1;
  return lowest;
}

CellType OutOfRange() {
  engine::Log::Error("範囲外のインデックス");
  return None;
}

}  // namespace

std::string AIMove::ToString() const {
  return engine::Format("<{0}>を<{1}>から<{2}>へ移動", CellType, int{FromAIIndex}, int{ToAIIndex});
}

AIModel::AIModel(const Model& model) : IsPlayer1Turn_(model.IsPlayer1Turn()) {
  for (int8_t cell = 0; cell < Const::BoardSize; ++cell) {
    Board_[cell] = GetCellType(model.GetBoard().PiecesOnBoard[cell].get());
    if (Board_[cell] == LionP1) LionAIIndexP1_ = cell;
    if (Board_[cell] == LionP2) LionAIIndexP2_ = cell;
  }
  for (int32_t slot = FirstSlot; slot < SlotEnd; ++slot) {
    const Player& side = slot < AIIndexTopCaptureP2 ? model.Player1() : model.Player2();
    CaptureNum_[slot - FirstSlot] = side.GetPieceCount(GetPieceKind(slot));
  }
  FindAttackers();
}

CellType AIModel::GetCellType(int32_t ai_index) const {
  if (ai_index < 0 || ai_index >= SlotEnd) return OutOfRange();
  return ai_index < FirstSlot ? Board_[ai_index] : SlotTypes[ai_index - FirstSlot];
}

CellType AIModel::GetCellType(const Piece* piece) {
  if (!piece) return None;
  // In the order of PieceKind, from Lion at 0 to Chick at 3. Player 2's type is one above Player
  // 1's: a hen of Player 2 is 3 + 1 = 4.
  const std::array by_kind{LionP1, ZouP1, KirinP1, piece->IsPromotion() ? NiwatoriP1 : HiyokoP1};
  const CellType of_player1 = by_kind.at(static_cast<size_t>(piece->GetKind()));
  return static_cast<CellType>(static_cast<int>(of_player1) + (piece->Player1Piece() ? 0 : 1));
}

PieceKind AIModel::GetPieceKind(int32_t slot) {
  return slot >= FirstSlot && slot < SlotEnd ? CnvIndex2PieceKindData[slot - FirstSlot] : Invalid;
}

PieceKind AIModel::GetPieceKind(CellType type) {
  return CnvCellTypePieceKindData.at(static_cast<size_t>(type));
}

std::shared_ptr<Piece> AIModel::CreatePiece(CellType type, int32_t index, bool is_player1) {
  std::shared_ptr<Piece> piece = Piece::Create(GetPieceKind(type), is_player1);
  if (!piece) return nullptr;
  if (GetPiecePromotion(type)) piece->Promote();
  piece->SetPositionIndex(index);
  return piece;
}

bool AIModel::IsInnermost(int32_t cell, bool is_player1) {
  return is_player1 ? cell >= InnermostAIIndexTopP1 && cell < InnermostAIIndexBtmP1
                    : cell >= InnermostAIIndexTopP2 && cell < InnermostAIIndexBtmP2;
}

bool AIModel::IsTry(bool is_player1) const {
  const int32_t cell = is_player1 ? LionAIIndexP1_ : LionAIIndexP2_;
  // A lion index of -1 fails the range test, so Board_ isn't read with it. The cell's content is
  // compared because the index alone doesn't tell whether the lion has been caught.
  return IsInnermost(cell, is_player1) && Board_[cell] == (is_player1 ? LionP1 : LionP2);
}

int32_t AIModel::GetCheckmateAIIndex(bool is_player1) const {
  const int32_t lion = is_player1 ? LionAIIndexP1_ : LionAIIndexP2_;
  if (lion < 0) return -1;
  // Looking at the lion's neighbours is enough because pieces move by one step. The neighbour's
  // own reach decides, so a chick beside the lion doesn't count unless it faces it.
  for (uint32_t neighbours = PieceMoveDataLion[lion]; neighbours != 0;) {
    const int32_t cell = TakeLowest(neighbours);
    if ((Reach(Board_[cell], cell) >> lion & 1) != 0 && GetCellTypeTurn(Board_[cell]) != is_player1)
      return cell;
  }
  return -1;
}

void AIModel::FindAttackers() {
  CheckmateAIIndexP1_ = static_cast<int8_t>(GetCheckmateAIIndex(true));
  CheckmateAIIndexP2_ = static_cast<int8_t>(GetCheckmateAIIndex(false));
}

AIMoveList AIModel::GetPossibleMoves() const {
  AIMoveList moves;
  // Taking the lion ends the game, so no other move is worth examining.
  if (const int32_t catcher = IsPlayer1Turn_ ? CheckmateAIIndexP2_ : CheckmateAIIndexP1_; catcher != -1) {
    moves.Add(catcher, IsPlayer1Turn_ ? LionAIIndexP2_ : LionAIIndexP1_, Board_[catcher]);
    return moves;
  }

  uint32_t own = 0, empty = 0;
  for (int32_t cell = 0; cell < Const::BoardSize; ++cell) {
    empty |= uint32_t{Board_[cell] == None} << cell;
    own |= uint32_t{GetCellTypeTurn(Board_[cell]) == IsPlayer1Turn_} << cell;
  }
  // GetCellTypeTurn is false for None too, so on Player 2's turn the loop has counted the empty
  // cells as own.
  own &= ~empty;

  const int32_t attacker = IsPlayer1Turn_ ? CheckmateAIIndexP1_ : CheckmateAIIndexP2_;
  for (uint32_t pieces = own; pieces != 0;) {
    const int32_t cell = TakeLowest(pieces);
    const CellType type = Board_[cell];
    uint32_t targets = Reach(type, cell) & ~own;
    // With its lion attacked, another piece can help just by taking the attacker, since there is
    // no cell between the two to block. The lion may still step onto an attacked cell; the search
    // then sees it taken.
    if (attacker != -1 && type != LionP1 && type != LionP2) targets &= 1U << attacker;
    while (targets != 0) moves.Add(cell, TakeLowest(targets), type);
  }
  // A drop can take neither an attacker nor a lion on its far row, so in both cases it would lose
  // at once.
  if (!IsCheckmate() && !IsTry(!IsPlayer1Turn_)) AddDrops(empty, moves);
  return moves;
}

void AIModel::AddDrops(uint32_t empty_cells, AIMoveList& moves) const {
  const int32_t chick_slot = IsPlayer1Turn_ ? AIIndexTopCaptureToriP1 : AIIndexTopCaptureToriP2;
  const int32_t lion_slot = IsPlayer1Turn_ ? AIIndexTopCaptureLionF : AIIndexTopCaptureLionS;
  // Ends before the lion's slot. A slot gives its drops once however many pieces it holds, so two
  // chicks don't double the moves. Chicks stay off the far row, where they would have no step
  // left.
  for (int32_t slot = chick_slot; slot < lion_slot; ++slot) {
    for (uint32_t cells = CaptureNum(slot) > 0 ? empty_cells : 0; cells != 0;) {
      const int32_t cell = TakeLowest(cells);
      if (slot != chick_slot || !IsInnermost(cell, IsPlayer1Turn_))
        moves.Add(slot, cell, SlotTypes[slot - FirstSlot]);
    }
  }
}

void AIModel::SubmitMove(AIMove move) {
  const int32_t from = move.FromAIIndex, to = move.ToAIIndex;
  CellType type = GetCellType(from);
  if (from >= 0 && from < FirstSlot) {
    Board_[from] = None;
    // Promotion belongs to steps alone; a drop takes one of the other branches and keeps its type.
    if (type == HiyokoP1 && IsInnermost(to, true)) type = NiwatoriP1;
    if (type == HiyokoP2 && IsInnermost(to, false)) type = NiwatoriP2;
  } else if (type == LionP1 || type == LionP2) {
    type = OutOfRange();
  } else if (type != None) {
    // The count must be above 0, as it is for the drops that AddDrops lists; an unsigned 0 would
    // wrap to 255.
    --CaptureNum_[from - FirstSlot];
  }

  // Has to come before the target is overwritten. A caught lion is counted too, and that count is
  // what IsCatch reads.
  if (Board_[to] != None) ++CaptureNum_[SlotWhenCaptured[static_cast<size_t>(Board_[to])] - FirstSlot];
  Board_[to] = type;
  if (type == LionP1) LionAIIndexP1_ = move.ToAIIndex;
  if (type == LionP2) LionAIIndexP2_ = move.ToAIIndex;
  FindAttackers();
  IsPlayer1Turn_ = !IsPlayer1Turn_;
}

// Creates a piece object for each piece, which is costly beside a search step; RecurThink calls it
// for first moves only.
uint64_t AIModel::CreateHash() const {
  AllPieces pieces;
  size_t count = 0;
  for (int32_t index = 0; index < SlotEnd; ++index) {
    const CellType type = GetCellType(index);
    const bool is_cell = index < FirstSlot;
    for (int32_t left = is_cell ? int32_t{type != None} : CaptureNum(index); left > 0; --left) {
      pieces.at(count++) = CreatePiece(type, is_cell ? index : InHand, GetCellTypeTurn(type));
    }
  }
  return State::CreateStateHash(pieces, IsPlayer1Turn_);
}

}  // namespace game::DobutsuShogi

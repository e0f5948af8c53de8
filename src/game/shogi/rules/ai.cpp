/*
 * Chooses the computer's move by looking ahead from a Model. Think first tries a small table of
 * known positions, then copies the model into an AIModel and lets RecurThink score the first moves
 * by negamax, with material as the measure at the search limit. The scores collect in ResultList_,
 * which SortResults must put in order before Choose walks it. The members hold the state of one
 * search, so one AI can't run two at a time.
 */
#include "game/shogi/rules/ai.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/shogi/rules/model.h"

namespace game::DobutsuShogi {
namespace {

using enum Const::PieceKind;

/// By cell type; negative for Player 2's pieces.
constexpr std::array<int32_t, 11> PointsForPlayer1{0,
                                                   AI::PiecePointChickBaby,
                                                   -AI::PiecePointChickBaby,
                                                   AI::PiecePointChickCock,
                                                   -AI::PiecePointChickCock,
                                                   AI::PiecePointElephant,
                                                   -AI::PiecePointElephant,
                                                   AI::PiecePointGiraffe,
                                                   -AI::PiecePointGiraffe,
                                                   AI::PiecePointLion,
                                                   -AI::PiecePointLion};
/// In the order of a hand's slots.
constexpr std::array HandPoints{AI::PiecePointChickBaby, AI::PiecePointElephant, AI::PiecePointGiraffe,
                                AI::PiecePointLion};
// Indexed by PruneLv: level 0 ends a line at 80 points, while level 3 needs 9000, which a forced
// win such as 10000 - 5 = 9995 reaches.
constexpr std::array PruneThresholds{AI::PointPruneL, AI::PointPruneM, AI::PointPruneH, AI::PointWinBorder};
constexpr int32_t FirstPrunedDepth = 3;

}  // namespace

AIThinkResult::AIThinkResult(AIMove move, int32_t point, uint64_t hash)
    : FromIndex(move.FromAIIndex < Const::BoardSize ? move.FromAIIndex : InHand),
      ToIndex(move.ToAIIndex),
      PieceKind(AIModel::GetPieceKind(move.CellType)),
      IsPromotion(AIModel::GetPiecePromotion(move.CellType)),
      Point(point),
      Hash(hash) {}

// PruneLv is clamped before it serves as an index into PruneThresholds: a level of 7 becomes 3.
AI::AI(const AISetting& setting)
    : AIMoveData_{{0x0040012340090768, Move(0, 3, Giraffe)}, {0x0040312040098760, Move(4, 7, Chick)}},
      ThinkDepthDefault_(std::clamp(setting.ThinkDepth, ThinkDepthMin, ThinkDepthMax)),
      EvenPointPriorityType_(std::clamp(setting.EvenPointPriorityType, 0, 1)),
      PointPrune_(PruneThresholds[std::clamp(setting.PruneLv, PointPruneLvMin, PointPruneLvMax)]) {
  AIDebugLog("AI() ThinkDepthDefault:" + std::to_string(ThinkDepthDefault_) + " EvenPointPriorityType:" +
             std::to_string(EvenPointPriorityType_) + " PointPrune:" + std::to_string(PointPrune_));
}

Move AI::Think(const Model& model, std::stop_token token) {
  CancelToken_ = std::move(token);
  ResultList_.clear();
  ExaminedMoves_ = 0;
  if (Move known = GetMoveData(model); known.Piece) return known;

  const auto in_hands = std::ssize(model.Player1().GetAllPiece()) + std::ssize(model.Player2().GetAllPiece());
  ThinkDepth_ = in_hands >= ManyCapturePieceNum ? std::min(ThinkDepthDefault_, ThinkDepthManyCapturePiece)
                                                : ThinkDepthDefault_;
  RecurThink(AIModel(model), 0);
  if (ResultList_.empty()) {  // the search leaves out some useless drops, which may be all that there is
    const std::vector<Move> moves = model.GetCurrentPlayerPossibleMoves();
    return moves.empty() ? Move() : moves.front();
  }

  SortResults();
  const AIThinkResult& chosen = Choose(model);
  // A result holds indices and a kind but no piece, so the current player makes the full Move from
  // them.
  return model.GetCurrentPlayer().Command(Move(chosen.FromIndex, chosen.ToIndex, chosen.PieceKind),
                                          model.GetBoard());
}

Move AI::GetMoveData(const Model& model) const {
  const auto entry = AIMoveData_.find(State::CreateStateHash(model.GetAllPieces(), model.IsPlayer1Turn()));
  return entry == AIMoveData_.end() ? Move()
                                    : model.GetCurrentPlayer().Command(entry->second, model.GetBoard());
}

// Each level negates what its child returns, since that is the opponent's value. A side without
// moves gets PointMin, which the caller sees as 10000.
int32_t AI::RecurThink(const AIModel& board, int32_t depth) {
  if (ThinkDepth_ < depth) return CalcModelPoint(board);
  const bool mover = board.IsPlayer1Turn();
  const bool faces_try = board.IsTry(!mover);  // lost, unless that lion is taken now

  int32_t best = PointMin;
  for (const AIMove move : board.GetPossibleMoves()) {
    AIModel child = board.Clone();
    child.SubmitMove(move);
    ++ExaminedMoves_;

    bool stop = child.IsCatch(mover);
    // Depth makes a quick win beat a slow one and a late loss an early one: the lion taken at
    // depth 0 gives 10000, at depth 2 it gives 9998.
    int32_t point = stop ? PointWin - depth : PointLose + depth;
    if (!stop && !faces_try) {
      point = -RecurThink(child, depth + 1);
      // From depth 3 on, one good enough move ends the loop, so best may then be less than the
      // true maximum.
      stop = depth >= FirstPrunedDepth && point >= PointPrune_;
    }
    if (depth == 0) {
      ResultList_.emplace_back(move, point, child.CreateHash());
    } else {
      best = std::max(best, point);
    }
    if (CancelToken_.stop_requested()) throw ThinkCanceled();
    if (stop) break;
  }
  return best;
}

void AI::SortResults() {
  // The negated score puts the best first. Among equal scores, type 0 puts a chick (30) before a
  // giraffe (60) and type 1 the reverse; the stable sort leaves full ties in the order of
  // generation.
  std::ranges::stable_sort(ResultList_, {}, [this](const AIThinkResult& result) {
    const int32_t piece_point = GetPiecePoint(result.PieceKind, result.IsPromotion);
    return std::pair(-result.Point, EvenPointPriorityType_ == 0 ? piece_point : -piece_point);
  });
}

const AIThinkResult& AI::Choose(const Model& model) const {
  const AIThinkResult* no_draw = nullptr;
  // The first fresh position above the loss border is taken, even if a repeated one scores higher.
  // Failing that, it is the best move whose position has occurred fewer than 2 times, and then
  // simply the best move.
  for (const AIThinkResult& result : ResultList_) {
    const int32_t occurrences = model.GetState().GetHashCount(result.Hash);
    if (occurrences == 0 && result.Point > PointLoseBorder) return result;
    if (occurrences < Const::AllowSameStateCount && !no_draw) no_draw = &result;
  }
  return no_draw ? *no_draw : ResultList_.front();
}

// Sums up from Player 1's view and flips the sign for Player 2. Taking a chick shifts the balance
// by 60: its owner loses 30 and the captor's hand gains 30.
int32_t AI::CalcModelPoint(const AIModel& board) {
  int32_t point = 0;
  for (const AIModel::CellType type : board.Cells()) point += PointsForPlayer1[static_cast<size_t>(type)];
  for (int32_t i = 0; i < std::ssize(HandPoints); ++i) {
    point += HandPoints[i] * (board.CaptureNum(AIModel::AIIndexTopCaptureP1 + i) -
                              board.CaptureNum(AIModel::AIIndexTopCaptureP2 + i));
  }
  return board.IsPlayer1Turn() ? point : -point;
}

int32_t AI::GetPiecePoint(AIModel::CellType type) {
  return type < AIModel::CellType::Max ? std::abs(PointsForPlayer1[static_cast<size_t>(type)]) : 0;
}

int32_t AI::GetPiecePoint(Const::PieceKind kind, bool is_promotion) {
  switch (kind) {
    case Lion: return PiecePointLion;
    case Elephant: return PiecePointElephant;
    case Giraffe: return PiecePointGiraffe;
    case Chick: return is_promotion ? PiecePointChickCock : PiecePointChickBaby;
    default: engine::Log::Error("不明な駒タイプ {0}", kind); return 0;
  }
}

}  // namespace game::DobutsuShogi

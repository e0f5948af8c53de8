#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include "game/shogi/rules/ai_model.h"

namespace game::DobutsuShogi {

/// How strong an opponent is. Values beyond their limits are clamped.
struct AISetting {
  int32_t ThinkDepth = 0;  ///< 0..5: it looks this many moves beyond its own.
  int32_t EvenPointPriorityType =
      0;                ///< Among equal moves it prefers its cheaper (0) or its dearer (1) piece.
  int32_t PruneLv = 0;  ///< 0..3: the higher, the later it stops looking at a good line.
};

/// A scored first move.
struct AIThinkResult {
  AIThinkResult(AIMove move, int32_t point, uint64_t hash);

  int32_t FromIndex;
  int32_t ToIndex;
  Const::PieceKind PieceKind;
  bool IsPromotion;  ///< The piece was a hen before the move.
  int32_t Point;
  uint64_t Hash;  ///< Of the position after the move.
};

struct ThinkCanceled : std::runtime_error {
  ThinkCanceled() : std::runtime_error("The think was canceled.") {}
};

/// The computer opponent: plain negamax. Its cut-off depends on the order in which moves are examined, so
/// alpha-beta, a table or move ordering would change how it plays.
class AI {
 public:
  static constexpr int32_t ThinkDepthMin = 0, ThinkDepthMax = 5;
  /// With this many pieces in the hands the moves multiply, and it looks less far.
  static constexpr int32_t ManyCapturePieceNum = 4, ThinkDepthManyCapturePiece = 3;
  static constexpr int32_t PiecePointLion = 1000, PiecePointElephant = 50, PiecePointGiraffe = 60;
  static constexpr int32_t PiecePointChickBaby = 30, PiecePointChickCock = 70;
  static constexpr int32_t PointMin = -10000, PointMax = 10000;
  static constexpr int32_t PointLose = PointMin, PointWin = PointMax;
  static constexpr int32_t PointLoseBorder = -9000, PointWinBorder = 9000;
  static constexpr int32_t PointPruneLvMin = 0, PointPruneLvMax = 3;
  static constexpr int32_t PointPruneL = 80, PointPruneM = 100, PointPruneH = 120;

  explicit AI(const AISetting& setting);

  /// A move of the side to move, with its piece; one without a piece when there is none. Throws
  /// ThinkCanceled.
  Move Think(const Model& model, std::stop_token token);

  /// Of the last search: its first moves, best first, and the number of moves that it examined.
  const std::vector<AIThinkResult>& ResultList() const { return ResultList_; }
  int64_t ExaminedMoves() const { return ExaminedMoves_; }

  /// The material balance, for the side to move.
  static int32_t CalcModelPoint(const AIModel& board);
  static int32_t GetPiecePoint(AIModel::CellType type);
  static int32_t GetPiecePoint(Const::PieceKind kind, bool is_promotion);

 private:
  /// The opening book's move; one without a piece when the position is not in it.
  Move GetMoveData(const Model& model) const;
  int32_t RecurThink(const AIModel& board, int32_t depth);
  void SortResults();
  /// Avoids repeating a position, unless that is all that staves off a loss.
  const AIThinkResult& Choose(const Model& model) const;
  /// A place to watch the opponent from while tuning it.
  static void AIDebugLog(std::string_view /*text*/) {}

  std::map<uint64_t, Move> AIMoveData_;
  int32_t ThinkDepthDefault_;
  int32_t ThinkDepth_ = 0;
  int32_t EvenPointPriorityType_;
  int32_t PointPrune_;
  std::stop_token CancelToken_;
  std::vector<AIThinkResult> ResultList_;
  int64_t ExaminedMoves_ = 0;
};

}  // namespace game::DobutsuShogi

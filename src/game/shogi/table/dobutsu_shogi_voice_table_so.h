#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "game/frame/prelude.h"

namespace game::DobutsuShogi {

struct MoveResult;

/// What is said at the table: a voice id for each event, or none. "Player" lines are about Player 1.
class DobutsuShogiVoiceTableSO : public engine::Asset {
 public:
  using Ids = std::vector<std::string>;

  struct ExtraRandomVoiceParam {
    static void Describe(engine::Fields<ExtraRandomVoiceParam>& fields);

    std::string VoiceId;
    std::string AnimTrigger;
  };

  static void Describe(engine::Fields<DobutsuShogiVoiceTableSO>& fields);

  // These leave out the ids that are empty.

  /// For the start of a turn that follows `moves_made` moves of the game.
  Ids TurnLines(bool is_player1_turn, int32_t moves_made) const;
  Ids FirstCaptureLines() const;
  /// The one line, at most, about the weightiest thing that a move did.
  Ids MoveLines(bool by_player1, const MoveResult& result) const;

  std::string PlayerFirstMove, OpponentFirstMove;
  std::string PlayerFirstTurn;
  std::string Promoted;
  std::string Captured, Capture;
  std::string PlayerCheckmate, OpponentCheckmate;
  std::string CaughtLion;
  std::string Tried;
  std::string PlayerTrySoon, OpponentTrySoon;
  std::string PlayerPromoteSoon, OpponentPromoteSoon;
  std::string TurnRandomGroup;  ///< Said now and then while the player thinks.
  std::vector<ExtraRandomVoiceParam> TurnRandomExtraAnimParams;  ///< Kept, but not used in play.
};

}  // namespace game::DobutsuShogi

/*
 * Holds the voice ids for events at the table and picks those that suit a turn, a first capture or
 * a move. The answers are lists in speaking order, and an empty list means that nothing is said.
 * The choice depends only on the arguments and the table's fields, so remembering what was already
 * said, such as the first capture, is up to the view.
 */
#include "game/shogi/table/dobutsu_shogi_voice_table_so.h"

#include "game/shogi/rules/move.h"

namespace game::DobutsuShogi {
namespace {

using Table = DobutsuShogiVoiceTableSO;

Table::Ids Spoken(Table::Ids ids) {
  std::erase(ids, "");
  return ids;
}

}  // namespace

void Table::ExtraRandomVoiceParam::Describe(engine::Fields<ExtraRandomVoiceParam>& fields) {
  fields.Add("VoiceId", &ExtraRandomVoiceParam::VoiceId);
  fields.Add("AnimTrigger", &ExtraRandomVoiceParam::AnimTrigger);
}

void Table::Describe(engine::Fields<Table>& fields) {
  fields.Add("PlayerFirstMove", &Table::PlayerFirstMove);
  fields.Add("OpponentFirstMove", &Table::OpponentFirstMove);
  fields.Add("PlayerFirstTurn", &Table::PlayerFirstTurn);
  fields.Add("Promoted", &Table::Promoted);
  fields.Add("Captured", &Table::Captured).Note("for the table's first capture only, like Capture after it");
  fields.Add("Capture", &Table::Capture);
  fields.Add("PlayerCheckmate", &Table::PlayerCheckmate);
  fields.Add("OpponentCheckmate", &Table::OpponentCheckmate);
  fields.Add("CaughtLion", &Table::CaughtLion);
  fields.Add("Tried", &Table::Tried);
  fields.Add("PlayerTrySoon", &Table::PlayerTrySoon);
  fields.Add("OpponentTrySoon", &Table::OpponentTrySoon);
  fields.Add("PlayerPromoteSoon", &Table::PlayerPromoteSoon);
  fields.Add("OpponentPromoteSoon", &Table::OpponentPromoteSoon);
  fields.Add("TurnRandomGroup", &Table::TurnRandomGroup).Note("a group id");
  fields.Add("TurnRandomExtraAnimParams", &Table::TurnRandomExtraAnimParams);
}

Table::Ids Table::TurnLines(bool is_player1_turn, int32_t moves_made) const {
  // Player 1 hears the first-turn line once per game, whoever begins. If Player 1 begins, it
  // follows the first-move line at 0 moves; if Player 2 begins, it comes alone at 1 move. From 2
  // moves on there is nothing to say.
  if (moves_made == 0)
    return is_player1_turn ? Spoken({PlayerFirstMove, PlayerFirstTurn}) : Spoken({OpponentFirstMove});
  return is_player1_turn && moves_made == 1 ? Spoken({PlayerFirstTurn}) : Ids();
}

Table::Ids Table::FirstCaptureLines() const { return Spoken({Captured, Capture}); }

Table::Ids Table::MoveLines(bool by_player1, const MoveResult& result) const {
  // The order of these checks is the ranking, and the first that holds wins: a move that both
  // promotes and gives checkmate gets only the checkmate line. A capture without any of these
  // results has no line here.
  if (result.Caught) return Spoken({CaughtLion});
  if (result.Tried) return Spoken({Tried});
  if (result.Checkmate) return Spoken({by_player1 ? PlayerCheckmate : OpponentCheckmate});
  if (result.TrySoon) return Spoken({by_player1 ? PlayerTrySoon : OpponentTrySoon});
  if (result.Promotion) return Spoken({Promoted});
  if (result.PromoteSoon) return Spoken({by_player1 ? PlayerPromoteSoon : OpponentPromoteSoon});
  return {};
}

}  // namespace game::DobutsuShogi

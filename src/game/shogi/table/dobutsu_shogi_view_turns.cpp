/*
 * Runs the turns and the talk that goes with them. A reported turn starts at once if the game is
 * in play and the character is idle; otherwise it is held for the update, and a newer turn
 * replaces it. Starting it speaks the opening lines, then either asks for the computer's move or
 * opens the user's input with a monologue loop beside it. Lines go to the spectator or the
 * character, depending on one setting.
 */
#include "engine/core/random.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "game/partner/partner.h"
#include "game/shogi/acting/character_action_controller.h"
#include "game/shogi/acting/spectator_controller.h"
#include "game/shogi/table/dobutsu_shogi_view.h"
#include "game/shogi/table/user_input.h"

namespace game::DobutsuShogi {
namespace {

// Seconds.
constexpr float MonologueDelay = 0.5f;
constexpr float ShortestSilence = 7, LongestSilence = 10;

bool IsPartnerSpeaking() {
  const auto voice = Partner::IsExists() ? Partner::Instance()->GetVoicePlayListPlayer() : nullptr;
  return voice && voice->IsPlaying();
}

}  // namespace

void DobutsuShogiView::SetVoiceTable(std::shared_ptr<DobutsuShogiVoiceTableSO> voice_table) {
  if (!voice_table) return Log::Warning("nullのボイステーブルは指定できません");
  VoiceTable_ = std::move(voice_table);
  // The old group is dropped first, so a table without one also ends a monologue that is already
  // running, after its current wait.
  TurnRandomVoiceGroupId_.reset();
  if (!VoiceTable_->TurnRandomGroup.empty()) TurnRandomVoiceGroupId_.emplace(VoiceTable_->TurnRandomGroup);
}

bool DobutsuShogiView::CanStartTurn() const {
  return CurrentState_ == State::Play && !CharacterActionController_->IsBusy();
}

void DobutsuShogiView::SetSideAndMoves(bool is_player1_turn, bool is_user_turn,
                                       std::vector<Move> possible_moves,
                                       const std::optional<MoveResult>& last_move_result) {
  // The base class gets the list before it is moved into the held turn; afterwards it would be
  // empty.
  View::SetSideAndMoves(is_player1_turn, is_user_turn, possible_moves, last_move_result);
  SideAndMovesData turn{is_player1_turn, is_user_turn, std::move(possible_moves), last_move_result};
  // An older turn still waiting is out of date now, and would otherwise be started by the update
  // after this one.
  ReservedSideAndMovesData_.reset();
  if (CanStartTurn()) return StartTurn(turn);
  ReservedSideAndMovesData_ = std::move(turn);
}

void DobutsuShogiView::StartTurn(const SideAndMovesData& turn) {
  Log::Info("## StartTurn {0}", turn.IsPlayer1Turn ? "1P" : "2P");
  if (VoiceTable_) {
    const int32_t moves_made = turn.LastMoveResult ? turn.LastMoveResult->TurnCount : 0;
    // Only the end of a human's turn releases a character who stays turned to the player.
    TalkToPlayer(VoiceTable_->TurnLines(turn.IsPlayer1Turn, moves_made),
                 turn.IsPlayer1Turn && turn.IsUserTurn);
  }
  if (!turn.IsUserTurn) return OnThinkComputerMove();
  UserInput_->StartInput(turn.IsPlayer1Turn, turn.PossibleMoves,
                         {this, &DobutsuShogiView::OnFinishedUserInput});
  // A loop left from an earlier turn is stopped first, or two would talk at once.
  CoLoopPlayMonologueVoice_.Stop();
  CoLoopPlayMonologueVoice_ = Run(LoopPlayMonologueVoice());
}

void DobutsuShogiView::OnThinkComputerMove() {
  // Set before the base call, because a move that arrives during that call clears the flag in
  // SetMoveResult. Set afterwards, it would stay true with nobody thinking.
  IsThinking_ = true;
  View::OnThinkComputerMove();
}

void DobutsuShogiView::OnFinishedUserInput(const Move& move) {
  // The talk is closed before the move is submitted. Closing it later could cut off a comment that
  // the move itself sets off.
  EndUserTurn();
  OnSubmitUserMove(move);
}

void DobutsuShogiView::EndUserTurn() {
  CoLoopPlayMonologueVoice_.Stop();
  if (!TalkBySpectator_) CharacterActionController_->EndTalk();
}

void DobutsuShogiView::SetGameResult(Const::Result result) {
  if (result != Const::Result::None && !TalkBySpectator_) CharacterActionController_->EndTalk();
  View::SetGameResult(result);
}

void DobutsuShogiView::TalkToPlayer(const VoiceIds& ids, bool keep_talk_mode) {
  if (ids.empty()) return;
  const Ref<Object> player = ReferenceResolver::GetLookTransform(ReferenceResolver::Type::Player);
  // Only the character has a talk mode to keep; the spectator is simply given the lines.
  if (!TalkBySpectator_) return CharacterActionController_->Talk(ids, keep_talk_mode, player);
  if (!SpectatorController_) return Log::Warning("{0}: there is no spectator to talk", Name());
  SpectatorController_->Talk(ids, player);
}

engine::Sequence DobutsuShogiView::LoopPlayMonologueVoice() {
  if (!TurnRandomVoiceGroupId_) co_return;
  co_await engine::Seconds(MonologueDelay);
  while (true) {
    while (IsPartnerSpeaking()) co_await engine::NextFrame();
    // The silence is counted from the end of what the partner was saying. If she is quiet when the
    // turn starts, the first line comes after 0.5 plus 7 to 10 seconds, so between 7.5 and 10.5.
    co_await engine::Seconds(engine::Random::Range(ShortestSilence, LongestSilence));
    if (!TurnRandomVoiceGroupId_) co_return;  // the voice table was changed meanwhile
    TalkToPlayer({TurnRandomVoiceGroupId_->Get()}, true);
  }
}

}  // namespace game::DobutsuShogi

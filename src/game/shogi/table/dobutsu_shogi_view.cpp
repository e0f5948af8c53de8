/*
 * Drives a series of games as a state machine. Setup lays out the pieces and goes on to Play,
 * either at once or when the set-up timeline stops. In Play the update starts turns that were held
 * back and notices the end of the game, which leads to the after-event, if there is a callback,
 * and then to Clean. Once the clearer reports that it is finished, the next Setup follows with the
 * other side beginning.
 */
#include "game/shogi/table/dobutsu_shogi_view.h"

#include "game/shogi/acting/character_action_controller.h"
#include "game/shogi/acting/spectator_controller.h"
#include "game/shogi/table/piece_clearer.h"
#include "game/shogi/table/user_input.h"

namespace game::DobutsuShogi {

void DobutsuShogiView::Describe(engine::Fields<DobutsuShogiView>& fields) {
  fields.Add("_AllPieceObjects", &DobutsuShogiView::AllPieceObjects_).Note("two of each kind");
  fields.Add("_BoardObject", &DobutsuShogiView::BoardObject_).Required();
  fields.Add("_Player1CapturedPieces", &DobutsuShogiView::Player1CapturedPieces_).Required();
  fields.Add("_Player2CapturedPieces", &DobutsuShogiView::Player2CapturedPieces_).Required();
  fields.Add("_UserInput", &DobutsuShogiView::UserInput_).Required();
  fields.Add("_CharacterActionController", &DobutsuShogiView::CharacterActionController_).Required();
  fields.Add("_SpectatorController", &DobutsuShogiView::SpectatorController_);
  fields.Add("_TalkBySpectator", &DobutsuShogiView::TalkBySpectator_);
  fields.Add("_SetupTimeline", &DobutsuShogiView::SetupTimeline_).Note("from the second game on");
  fields.Add("_PieceClearer", &DobutsuShogiView::PieceClearer_).Note("without one there is no second game");
  fields.Add("_VoiceTable", &DobutsuShogiView::VoiceTable_);
}

void DobutsuShogiView::OnCreate() {
  OnSetupGame(-1, -1, true, true, false);  // lays the pieces out, if the presenter was created first
  if (SetupTimeline_) SetupTimeline_->Stopped().Add(this, &DobutsuShogiView::OnSetupTimelineStopped);
  SetSpectatorLooking(false);
  SetVoiceTable(VoiceTable_);
}

void DobutsuShogiView::OnDestroy() {
  View::OnDestroy();
  if (SetupTimeline_) SetupTimeline_->Stopped().RemoveAll(this);
  // A piece in the partner's hand has moved into her scene, and would outlive the table.
  for (const Ref<PieceObject>& piece : AllPieceObjects_) {
    if (piece && piece->GetPortableObject() && piece->GetPortableObject()->IsAttached())
      piece->Owner().Destroy();
  }
}

void DobutsuShogiView::Initialize(int32_t player1_ai_level, int32_t player2_ai_level, bool start_player1,
                                  engine::Callback<> callback_after_event) {
  // A human's turn from an earlier series may still be open. Its input, monologue and talk are
  // ended here so that they do not run on into the new one.
  if (UserInput_->IsWaitInput()) {
    UserInput_->CancelInput();
    EndUserTurn();
  }
  ReservedSideAndMovesData_.reset();
  IsThinking_ = false;

  IsPlayer1First_ = start_player1;
  CallbackAfterEvent_ = std::move(callback_after_event);
  // A count of 0 makes Setup treat the coming game as the first, which is played without the
  // set-up timeline.
  PlayCount_ = 0;
  Player1AILevel_ = player1_ai_level;
  Player2AILevel_ = player2_ai_level;
  Setup();
}

void DobutsuShogiView::OnUpdate() {
  if (CurrentState_ == State::Clean) {
    // Clean() does not enter this state without a clearer, so the reference was checked before.
    if (PieceClearer_->IsFinished()) Setup();
  } else if (CurrentState_ == State::Play) {
    // The held turn is taken out before it starts, so a turn that is reported while StartTurn runs
    // can be held in its place without being wiped.
    if (ReservedSideAndMovesData_ && CanStartTurn())
      StartTurn(*std::exchange(ReservedSideAndMovesData_, std::nullopt));
    // The result can be known while the character is still showing the last move, so the end waits
    // until she is done.
    if (IsGameSet() && !CharacterActionController_->IsBusy()) EndGame();
  }
}

void DobutsuShogiView::ChangeState(State state) {
  Log::Info("## ChangeState : {0}", state);
  CurrentState_ = state;
}

void DobutsuShogiView::Setup() {
  const bool is_first = PlayCount_ == 0;
  if (!is_first && !SetupTimeline_) Log::Warning("{0}: there is no set-up timeline", Name());
  const bool is_animated = !is_first && SetupTimeline_;
  OnSetupGame(Player1AILevel_, Player2AILevel_, IsPlayer1First_, !is_animated, is_first);
  if (is_animated) {
    ChangeState(State::Setup);
    // A later game is only reached by way of Clean, which needs a clearer, so it can be used here
    // without a check.
    SetupTimeline_->SetReferenceValue(ANIMATOR_RESOLVER_NAME, PieceClearer_->ClearerAnimator());
    SetupTimeline_->Owner().SetActive(true);
    SetupTimeline_->Play();
  } else {
    Play();
  }
  ++PlayCount_;
  // Flipped only after OnSetupGame has used it: a series started with Player 1 goes Player 1,
  // Player 2, Player 1 and so on.
  IsPlayer1First_ = !IsPlayer1First_;
}

void DobutsuShogiView::OnSetupTimelineStopped(engine::PlayableDirector&) {
  if (CurrentState_ == State::Setup) Play();  // else a new series has begun meanwhile
}

void DobutsuShogiView::Play() {
  SetSpectatorLooking(true);
  // Coming from the set-up timeline, the state is still Setup during this call. A turn reported
  // from within it is therefore held, and a later update begins it.
  OnStartGame();
  ChangeState(State::Play);
}

void DobutsuShogiView::EndGame() {
  SetSpectatorLooking(false);
  if (!CallbackAfterEvent_) return Clean();
  ChangeState(State::AfterEvent);  // first, because the callback may end the event at once
  CallbackAfterEvent_();
}

void DobutsuShogiView::Clean() {
  if (!PieceClearer_) return Log::Warning("片付けパートがないので対局終了です");
  // StartClear clears the finished flag before the state changes; otherwise the update could take
  // the flag of the previous clean-up for this one.
  PieceClearer_->StartClear();
  ChangeState(State::Clean);
}

void DobutsuShogiView::SetSpectatorLooking(bool enabled) {
  if (SpectatorController_) SpectatorController_->SetLookEnabled(enabled);
}

}  // namespace game::DobutsuShogi

/*
 * Turns moves, captures, the initial layout and talk into queued commands, which OnUpdate steps
 * one at a time. Each command waits for an animation state, and the parameters that it sends at
 * its end lead the animator to the state of the next one, so the order of the Queue calls must
 * follow the controller's transitions. OnStart looks up the animator, the hand and the voice
 * player that the commands share. A phantom gets no voice player, which is why the voice steps are
 * left out for it.
 */
#include "game/shogi/acting/character_action_controller.h"

#include "game/frame/characters/skeleton_root.h"
#include "game/partner/partner.h"
#include "game/shogi/table/captured_pieces.h"
#include "game/stage/battle/phantom.h"

namespace game::DobutsuShogi {

using engine::StringToHash;

// The state is kept as a hash, since that is how the animator reports its current one.
struct CharacterActionController::Motion {
  constexpr Motion(std::string_view state, std::string_view trigger)
      : State(StringToHash(state)), Trigger(trigger) {}

  int32_t State;
  engine::ParameterId Trigger;
};

// The reaching command fires Pick's trigger and the picking command waits for Pick's state, so the
// two must belong to the same transition.
struct CharacterActionController::Source {
  Motion Pick;
  const char* ReachName;
  const char* PickName;
};

namespace {

constexpr int32_t IdleState = StringToHash("shogiIdle"), TalkState = StringToHash("shogiTalkIdle");
constexpr engine::ParameterId IdleTrigger = "ShogiIdle", TalkFlag = "ShogiTalkIdle";
constexpr std::string_view PutSound = "PiecePut[01-08]";

/// The character sits opposite Player 1, so a piece that keeps its facing is turned about in the hand.
const Quaternion RotationOffset = engine::Euler(0, 180, 0);

}  // namespace

void CharacterActionController::Describe(engine::Fields<CharacterActionController>& fields) {
  using Self = CharacterActionController;
  fields.Add("_Target", &Self::Target_);
  fields.Add("_Phantom", &Self::Phantom_);
  fields.Add("_AttachRightHandBoneName", &Self::AttachRightHandBoneName_);
  fields.Add("_LayerNo", &Self::LayerNo_);
  fields.Add("_PickAttachTime", &Self::PickAttachTime_);
  fields.Add("_BoardPutDetachTime", &Self::BoardPutDetachTime_);
  fields.Add("_CapturePutOnDeskTime", &Self::CapturePutOnDeskTime_);
  fields.Add("_CapturePutRotateTime", &Self::CapturePutRotateTime_);
  fields.Add("_CapturePutDetachTime", &Self::CapturePutDetachTime_);
}

void CharacterActionController::OnStart() {
  Ref<SkeletonRoot> skeleton;
  if (Target_ == Target::Partner && Partner::IsExists()) {
    Partner& partner = *Partner::Instance();
    skeleton = partner.GetSkeletonRoot();
    Animator_ = partner.GetAnimator();
    VoicePlayListPlayer_ = partner.GetVoicePlayListPlayer();
  } else if (Target_ == Target::Phantom && Phantom_) {
    skeleton = Phantom_->GetSkeletonRoot();
    Animator_ = Phantom_->GetAnimator();
  }
  // Without a hand the commands still run: the pick step skips attaching, and the put step sets
  // the piece straight in its place.
  if (skeleton) AttachRightHandBone_ = skeleton->FindBone(AttachRightHandBoneName_);
  if (!AttachRightHandBone_) Log::Warning("{0}: there is no hand to move the pieces", Name());
}

void CharacterActionController::OnUpdate() {
  // While the character is hidden the queue stands still, and it resumes at the same command.
  if (!Animator_ || !Animator_->Owner().IsActiveInHierarchy()) return;
  if (CurrentCommand_) {
    CurrentCommand_->Step(*Animator_, Animator_->GetCurrentStateInfo(LayerNo_));
    if (!CurrentCommand_->IsFinished()) return;
    CurrentCommand_.reset();
  }
  if (CommandQueue_.empty()) return;
  // The new command is first stepped in the next update, so a frame lies between one command's
  // parameters and the next one's check of the state.
  CurrentCommand_ = std::move(CommandQueue_.front());
  CommandQueue_.pop_front();
}

bool CharacterActionController::IsBusy() const {
  // Without an animator this stays true for good. The transition check keeps the character busy
  // during a blend even if the state already reads as idle.
  return CurrentCommand_ || !CommandQueue_.empty() || !Animator_ ||
         Animator_->GetCurrentStateInfo(LayerNo_).ShortNameHash != IdleState ||
         Animator_->IsInTransition(LayerNo_);
}

// Columns are mirrored, as the character faces Player 1 across the board: column 0 gives x =
// ColumnSize and the last column gives 1, while row 0 gives y = 1.
Vector2 CharacterActionController::CalcBlendTreePositionOnBoard(int32_t board_index) {
  const auto [column, row] = Board::Index2XY(board_index);
  return Vector2(Const::ColumnSize - column, row + 1);
}

// Slots are numbered row by row. The two stands are half a turn apart: slot 0 is at (Columns, 1)
// on Player 1's stand and at (1, Rows) on the other.
Vector2 CharacterActionController::CalcBlendTreePositionOnKeepBox(int32_t keep_box_index,
                                                                  bool is_player1_box) {
  constexpr int32_t Columns = CapturedPieces::CapturedPieceXMax, Rows = CapturedPieces::CapturedPieceYMax;
  const int32_t column = keep_box_index % Columns, row = keep_box_index / Columns;
  return is_player1_box ? Vector2(Columns - column, row + 1) : Vector2(column + 1, Rows - row);
}

// Waiting for the idle state makes a move start only when the one before it has brought the
// character back to rest. Each blend position is sent in the same step as the trigger of the
// motion that uses it: `from` with the pick, `to` with the put.
void CharacterActionController::QueueTaking(const Source& source, Vector2 from, PieceObject& object,
                                            VoiceIds voice_ids, const Motion& put, Vector2 to) {
  Command& reach = Queue(source.ReachName, IdleState);
  if (VoicePlayListPlayer_ && !voice_ids.empty())
    reach.AddAction(0, PlayVoiceAction(VoicePlayListPlayer_, voice_ids));
  reach.AddTransitionTriggerParam(source.Pick.Trigger)
      .AddTransitionFloatParam("ShogiPickPos.X", from.x)
      .AddTransitionFloatParam("ShogiPickPos.Y", from.y);

  // Read while queueing, not when the hand closes, so turns that waiting commands will still give
  // this piece are not included.
  const Quaternion in_hand = object.Owner().LocalRotation() * RotationOffset;
  Queue(source.PickName, source.Pick.State)
      .AddAction(PickAttachTime_, PickPieceAction(AttachRightHandBone_, &object, in_hand, "PiecePick[01-08]"))
      .AddTransitionTriggerParam(put.Trigger)
      .AddTransitionFloatParam("ShogiPutPos.X", to.x)
      .AddTransitionFloatParam("ShogiPutPos.Y", to.y);
}

void CharacterActionController::MovePiece(bool is_player1_turn, const MoveResult& result,
                                          PieceObject& move_obj, const PiecePose& put, int32_t keep_box_index,
                                          VoiceIds voice_ids) {
  static constexpr Source Stand1P{{"shogiPickFrom1PPieces", "ShogiPickFrom1PPieces"},
                                  "[駒の移動]1P持ち駒に手を伸ばす",
                                  "[駒の移動]1P持ち駒を拾う"};
  static constexpr Source Stand2P{{"shogiPickFrom2PPieces", "ShogiPickFrom2PPieces"},
                                  "[駒の移動]2P持ち駒に手を伸ばす",
                                  "[駒の移動]2P持ち駒を拾う"};
  static constexpr Source Cell{{"shogiPickFromBoard", "ShogiPickFromBoard"},
                               "[駒の移動]ボードに手を伸ばす",
                               "[駒の移動]ボード上の駒を拾う"};
  // Needed only during this call, as the commands copy the hash and the trigger.
  const Motion motion = result.Promotion ? Motion("shogiPutToBoard_Promote", "ShogiPutToBoardPromote")
                                         : Motion("shogiPutToBoard", "ShogiPutToBoard");
  const Vector2 to = CalcBlendTreePositionOnBoard(result.ToIndex);
  // A negative FromIndex marks a drop: the piece comes from the mover's own stand instead of a
  // cell.
  if (result.FromIndex < 0) {
    QueueTaking(is_player1_turn ? Stand1P : Stand2P,
                CalcBlendTreePositionOnKeepBox(keep_box_index, is_player1_turn), move_obj, voice_ids, motion,
                to);
  } else {
    QueueTaking(Cell, CalcBlendTreePositionOnBoard(result.FromIndex), move_obj, voice_ids, motion, to);
  }
  // The idle trigger leads back to the state for which the next reaching command waits.
  Queue("[駒の移動]駒をボードに置く", motion.State)
      .AddAction(BoardPutDetachTime_, PutPieceAction(&move_obj, put, PutSound))
      .AddTransitionTriggerParam(IdleTrigger);
}

void CharacterActionController::CapturePiece(bool is_player1_turn, const MoveResult& result,
                                             PieceObject& move_obj, const PiecePose& put,
                                             int32_t keep_box_index, VoiceIds voice_ids) {
  static constexpr Source Cell{{"shogiPickFromBoard", "ShogiPickFromBoard"},
                               "[駒の獲得]ボードに手を伸ばす",
                               "[駒の獲得]ボード上の駒を拾う"};
  // By stand, and by whether a hen is turned back into a chick.
  static constexpr Motion Puts[2][2] = {{{"shogiPutTo1PPieces", "ShogiPutTo1PPieces"},
                                         {"shogiPutTo1PPieces_Unpromote", "ShogiPutTo1PPiecesUnpromote"}},
                                        {{"shogiPutTo2PPieces", "ShogiPutTo2PPieces"},
                                         {"shogiPutTo2PPieces_Unpromote", "ShogiPutTo2PPiecesUnpromote"}}};
  // If Player 2 captures a promoted piece, this picks Puts[1][1], the unpromoting motion to the
  // second stand.
  const Motion& motion = Puts[is_player1_turn ? 0 : 1][result.CapturePromotionPiece ? 1 : 0];
  // The captured piece stands on the cell that the mover is about to enter, hence ToIndex and not
  // FromIndex.
  QueueTaking(Cell, CalcBlendTreePositionOnBoard(result.ToIndex), move_obj, voice_ids, motion,
              CalcBlendTreePositionOnKeepBox(keep_box_index, is_player1_turn));
  // With the default times the two turning sounds come at 1 and 1.4 seconds, and the piece stays
  // in the hand until 3 seconds.
  Queue("[駒の獲得]持ち駒に加える", motion.State)
      .AddAction(CapturePutOnDeskTime_, PlaySEAction(put, "PieceTurn[01-08]"))
      .AddAction(CapturePutRotateTime_, PlaySEAction(put, "PieceTurn[11-18]"))
      .AddAction(CapturePutDetachTime_, PutPieceAction(&move_obj, put, PutSound))
      .AddTransitionTriggerParam(IdleTrigger);
  // Holds the queue until the line begun with the reach is over, so that the commands after it
  // don't start while she is speaking.
  if (VoicePlayListPlayer_)
    Queue("[駒の獲得]ボイス待ち", IdleState).AddAction(0, WaitVoiceAction(VoicePlayListPlayer_));
}

// Both commands wait for whatever state is playing now, and count on from the time already spent
// in it. With a normalized time of 0.5 in a state 4 seconds long, `now` is 2, so an
// `attach_duration` of 0.5 lets go at 2.5 seconds. They send no parameters, which leaves the
// animator to the timeline.
void CharacterActionController::InitialMovePiece(float attach_duration, PieceObject& move_obj,
                                                 const PiecePose& put) {
  const auto state = Animator_ ? Animator_->GetCurrentStateInfo(LayerNo_) : engine::AnimatorStateInfo();
  const float now = state.NormalizedTime * state.Length;
  Queue("[初期配置]駒を拾う", state.ShortNameHash)
      .AddAction(now, PickPieceAction(AttachRightHandBone_, &move_obj, put.Rotation * RotationOffset,
                                      "PieceFromBox[01-08]"));
  Queue("[初期配置]駒を置く", state.ShortNameHash)
      .AddAction(now + attach_duration, PutPieceAction(&move_obj, put, PutSound));
}

// The first command turns the gaze and sets the talk flag from any state, and the others wait for
// the talk state. With `keep_talk_mode` nothing clears the flag at the end, so queue EndTalk
// before the next move: a move waits for idle, and an EndTalk queued behind it would not get its
// turn while the character remains in the talk state.
void CharacterActionController::Talk(VoiceIds voice_ids, bool keep_talk_mode, Ref<Object> look_target,
                                     int32_t additional_trigger_hash) {
  if (!VoicePlayListPlayer_) return;
  Command& start = Queue("[トーク]モーション開始", Command::HashAnyState);
  start.AddAction(0, LookAction(look_target)).AddTransitionBoolParam(TalkFlag, true);
  if (additional_trigger_hash != 0) start.AddTransitionTriggerParam(additional_trigger_hash);
  Queue("[トーク]ボイス再生", TalkState).AddAction(0, PlayVoiceAction(VoicePlayListPlayer_, voice_ids));
  // Needs a command of its own. Within one command, actions due together run from the last to the
  // first, so the wait would be checked before the voice had started and would count as done.
  Queue("[トーク]ボイス待ち", TalkState).AddAction(0, WaitVoiceAction(VoicePlayListPlayer_));
  if (!keep_talk_mode) QueueTalkEnd("[トーク]モーション終了", TalkState);
}

void CharacterActionController::EndTalk() {
  // Accepts any state, so it does not depend on the talk state having been reached.
  if (VoicePlayListPlayer_) QueueTalkEnd("[エンドトーク]モーション終了", Command::HashAnyState);
}

void CharacterActionController::QueueTalkEnd(std::string name, int32_t state_hash) {
  Queue(std::move(name), state_hash).AddAction(0, LookAction()).AddTransitionBoolParam(TalkFlag, false);
}

}  // namespace game::DobutsuShogi

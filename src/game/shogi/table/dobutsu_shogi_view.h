#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/timeline/playable_director.h"
#include "game/frame/sound/group_id.h"
#include "game/shogi/table/board_object.h"
#include "game/shogi/table/captured_pieces.h"
#include "game/shogi/table/dobutsu_shogi_voice_table_so.h"
#include "game/shogi/view.h"

namespace game::DobutsuShogi {

class CharacterActionController;
class PieceClearer;
class SpectatorController;
class UserInput;

/// The game at a table, where a character moves every piece by hand. It runs a series: set-up, play, an
/// after-event for level logic, clean-up, and the next set-up, in which the other side begins.
class DobutsuShogiView : public View {
 public:
  enum class State { Invalid = -1, Setup, Play, AfterEvent, Clean };
  using PieceObjects = std::array<Ref<PieceObject>, Const::PieceMaxNum>;

  /// In the set-up timeline's name table.
  static constexpr std::string_view ANIMATOR_RESOLVER_NAME = "SETUPPER_ANIMATOR";

  static void Describe(engine::Fields<DobutsuShogiView>& fields);

  /// Starts a series, with the pieces where they lie. A level below 0 is a human's side. The callback runs
  /// when a game is over and the table is quiet; with none the series goes on by itself.
  void Initialize(int32_t player1_ai_level, int32_t player2_ai_level, bool start_player1,
                  engine::Callback<> callback_after_event);
  void EndAfterEvent() { Clean(); }
  /// Null is refused.
  void SetVoiceTable(std::shared_ptr<DobutsuShogiVoiceTableSO> voice_table);

  State CurrentState() const { return CurrentState_; }
  /// The games set up in this series.
  int32_t PlayCount() const { return PlayCount_; }
  bool IsThinking() const { return IsThinking_; }
  const PieceObjects& AllPieceObjects() const { return AllPieceObjects_; }
  bool HasCapturedPiece(bool is_player1) const { return StandOf(is_player1).HasPiece(); }

  // For the clips of the set-up and the clean-up.

  /// The character takes the piece that belongs on that cell now, and puts it down so many seconds later.
  void RequestSetupPieceAction(int32_t index, float attach_duration);
  void SetKinematic1PPieces(bool is_kinematic) { StandOf(true).SetKinamticToPieces(is_kinematic); }
  void SetKinematic2PPieces(bool is_kinematic) { StandOf(false).SetKinamticToPieces(is_kinematic); }
  void SetKinematicBoardPieces(bool is_kinematic) { BoardObject_->SetKinamticToPieces(is_kinematic); }

  void OnThinkComputerMove() override;
  void LayoutAllPieces(const AllPieces& all_pieces, bool move_immediate, bool keep_transform) override;
  void SetMoveResult(bool is_player1_turn, const MoveResult& result) override;
  void SetSideAndMoves(bool is_player1_turn, bool is_user_turn, std::vector<Move> possible_moves,
                       const std::optional<MoveResult>& last_move_result) override;
  void SetGameResult(Const::Result result) override;

 private:
  /// The comments that are made only once.
  enum class VoiceType { None = 0, Captured = 1 };
  using VoiceIds = DobutsuShogiVoiceTableSO::Ids;

  struct SideAndMovesData {
    bool IsPlayer1Turn, IsUserTurn;
    std::vector<Move> PossibleMoves;
    std::optional<MoveResult> LastMoveResult;
  };
  struct PieceMoveData {
    Ref<PieceObject> Obj;
    PiecePose Pose;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // The series, in dobutsu_shogi_view.cpp.
  void ChangeState(State state);
  void Setup();
  void OnSetupTimelineStopped(engine::PlayableDirector&);
  void Play();
  void EndGame();
  void Clean();
  void SetSpectatorLooking(bool enabled);

  // Turns and comments, in dobutsu_shogi_view_turns.cpp.
  bool CanStartTurn() const;
  void StartTurn(const SideAndMovesData& turn);
  void OnFinishedUserInput(const Move& move);
  void EndUserTurn();
  void TalkToPlayer(const VoiceIds& ids, bool keep_talk_mode);
  engine::Sequence LoopPlayMonologueVoice();

  // The pieces, in dobutsu_shogi_view_pieces.cpp.
  CapturedPieces& StandOf(bool is_player1) const {
    return is_player1 ? *Player1CapturedPieces_ : *Player2CapturedPieces_;
  }
  Ref<PieceObject> BindFreeObject(const std::shared_ptr<Piece>& piece);
  /// Answers the slot that the captured piece goes to.
  int32_t ShowCapture(bool by_player1, const MoveResult& result);

  PieceObjects AllPieceObjects_;
  Ref<BoardObject> BoardObject_;
  Ref<CapturedPieces> Player1CapturedPieces_, Player2CapturedPieces_;
  Ref<UserInput> UserInput_;
  Ref<CharacterActionController> CharacterActionController_;
  Ref<SpectatorController> SpectatorController_;
  bool TalkBySpectator_ = false;
  Ref<engine::PlayableDirector> SetupTimeline_;
  Ref<PieceClearer> PieceClearer_;
  std::shared_ptr<DobutsuShogiVoiceTableSO> VoiceTable_;

  State CurrentState_ = State::Invalid;
  int32_t PlayCount_ = 0;
  int32_t Player1AILevel_ = -1, Player2AILevel_ = -1;
  bool IsPlayer1First_ = false;  // in the next game that is set up
  engine::Callback<> CallbackAfterEvent_;
  std::optional<SideAndMovesData> ReservedSideAndMovesData_;  // a turn that waits for the character
  std::vector<PieceMoveData> ReservedMoveData_;               // what the set-up timeline has yet to ask for
  VoiceType VoicePlayedFlag_ = VoiceType::None;
  std::optional<GroupId> TurnRandomVoiceGroupId_;
  engine::SequenceHandle CoLoopPlayMonologueVoice_;
  bool IsThinking_ = false;
};

}  // namespace game::DobutsuShogi

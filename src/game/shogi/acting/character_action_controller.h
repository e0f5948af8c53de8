#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>

#include "game/shogi/acting/command.h"

namespace game {
class Phantom;
}

namespace game::DobutsuShogi {

/// Has the partner or a phantom move the pieces by hand and talk, one queued command after another. A command
/// waits for its animation state without limit, so the controller must answer every trigger.
class CharacterActionController : public engine::Component {
 public:
  enum class Target { Partner, Phantom };
  using Command = DobutsuShogi::Command;
  using VoiceIds = std::span<const std::string>;

  static void Describe(engine::Fields<CharacterActionController>& fields);

  // Where the pick and put motions are blended. Both count from 1, and from the character's near left.
  static Vector2 CalcBlendTreePositionOnBoard(int32_t board_index);
  static Vector2 CalcBlendTreePositionOnKeepBox(int32_t keep_box_index, bool is_player1_box);

  /// For a drop, `keep_box_index` is the slot of the mover's stand that the piece comes from.
  void MovePiece(bool is_player1_turn, const MoveResult& result, PieceObject& move_obj, const PiecePose& put,
                 int32_t keep_box_index, VoiceIds voice_ids);
  /// Carries the captured piece to that slot of the mover's stand.
  void CapturePiece(bool is_player1_turn, const MoveResult& result, PieceObject& move_obj,
                    const PiecePose& put, int32_t keep_box_index, VoiceIds voice_ids);
  /// Only holds the piece for so many seconds: a timeline moves the arm.
  void InitialMovePiece(float attach_duration, PieceObject& move_obj, const PiecePose& put);
  /// With `keep_talk_mode` the character stays turned to the target until EndTalk. A phantom says nothing.
  void Talk(VoiceIds voice_ids, bool keep_talk_mode, Ref<Object> look_target,
            int32_t additional_trigger_hash = 0);
  void EndTalk();

  /// Until the last command is done and the character stands idle at the table.
  bool IsBusy() const;

 private:
  /// An animation state, and the trigger that leads to it.
  struct Motion;
  /// Where a piece is taken from, with the names of the two commands that do it.
  struct Source;

  void OnStart() override;
  void OnUpdate() override;

  Command& Queue(std::string name, int32_t state_hash) {
    return CommandQueue_.emplace_back(std::move(name), state_hash);
  }
  /// Queues reaching for the piece and picking it up, which leads on to `put`.
  void QueueTaking(const Source& source, Vector2 from, PieceObject& object, VoiceIds voice_ids,
                   const Motion& put, Vector2 to);
  void QueueTalkEnd(std::string name, int32_t state_hash);

  Target Target_ = Target::Partner;
  Ref<Phantom> Phantom_;
  std::string AttachRightHandBoneName_ = "SKLq_R_weapon";
  int32_t LayerNo_ = 0;
  // Seconds into the pick state, the put on the board, and the put on a stand.
  float PickAttachTime_ = 0.76f;
  float BoardPutDetachTime_ = 0.7f;
  float CapturePutOnDeskTime_ = 1, CapturePutRotateTime_ = 1.4f, CapturePutDetachTime_ = 3;

  std::deque<Command> CommandQueue_;
  std::optional<Command> CurrentCommand_;
  Ref<engine::Animator> Animator_;
  Ref<VoicePlayListPlayer> VoicePlayListPlayer_;
  Ref<Object> AttachRightHandBone_;
};

}  // namespace game::DobutsuShogi

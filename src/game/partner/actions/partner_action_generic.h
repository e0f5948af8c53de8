#pragma once

#include <optional>

#include "game/partner/actions/partner_action_base.h"
#include "game/partner/commands/partner_command_generic.h"

namespace game {

/// Carries out a PartnerCommandGeneric. No step has a time limit.
class PartnerActionGeneric : public PartnerActionBase {
 public:
  enum class ActionState { Start, Move, ShortMove, Arrived, Action, CheckEnd };
  enum class FailureReason { None, NoRoute };

  /// Degrees from the direction to the player, towards the object.
  static constexpr float BetweenPlayerAndObjectAngle = 45;

 private:
  /// How she is to face at the goal. With neither, she keeps the way that she came.
  struct Facing {
    Ref<Object> Target;
    std::optional<Vector3> Forward;
  };

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  void RunStep();
  void UpdateStart();
  void UpdateMove();
  void UpdateArrived();
  void UpdateAction();
  void CheckEnd();
  void EndAction();
  bool CheckAbort() const { return HasAbortRequest() && Command_->CanCancel; }
  void AbortAction();
  void StopVoice() const;
  bool IsWait() const { return Command_->ActionType == PartnerCommandGeneric::ArrivedActionType::Wait; }

  Ref<Object> LookTarget() const;
  void SetLookTarget();
  void LockLookTarget();
  void LookAtPlayer();
  void RaiseLook(LookAtRequestType type, Ref<Object> target, Vector3 offset);
  void OnEndLookAt(const std::shared_ptr<game::LookAtRequest>& request);
  bool CarriesLookOver() const;

  // partner_action_generic_move.cpp
  bool MovesOrTurns() const;
  void StartMove();
  bool ConsidersShortMove() const;
  bool IsInShortRange(Vector3 goal) const;
  Facing FacingAt(Vector3 goal) const;
  void StartShortMove(Vector3 goal, const Facing& facing);
  void StartNavigation(Vector3 goal, const Facing& facing);

  PartnerAI::Chain Chain_;
  std::shared_ptr<PartnerCommandGeneric> Command_;
  Steps<ActionState> Steps_;
  bool IsSucceededAction_ = false;
  bool IsEndedAction_ = false;
  bool IsAborted_ = false;
  FailureReason Reason_ = FailureReason::None;
  // These two may outlast a command, for the next one of its chain.
  Look LookAtRequest_;
  Look LockLookAtRequest_;  // holds her gaze still while she moves
};

}  // namespace game

#pragma once

#include "game/partner/actions/partner_action_base.h"
#include "game/partner/commands/partner_command_dialog.h"

namespace game {

/// Carries out a PartnerCommandDialog. However the question ends, she reacts and lowers her hand before the
/// command does.
class PartnerActionDialog : public PartnerActionBase {
 public:
  enum class ActionState { Start, WaitPlayer, ReturnToIdle };

  /// The animation event at the end of a reaction.
  static constexpr std::string_view DialogEndEvent = "DialogEnd";

  static void Describe(engine::Fields<PartnerActionDialog>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  void CheckResult();
  void StartDialog();
  void WaitPlayer();
  void ReturnToIdle();
  void React();
  /// Records a cancel, or else a time-out. True once there is either.
  bool CheckFailure();
  /// Tells the command why it has failed, if it has.
  bool ReportFailure();
  /// None lowers the hand.
  void Aim(Ref<Object> target, float transition_time, bool wait_anim_event) const;
  void OnDialogEnd(const std::string& /*name*/) { ReqDialogEnd_ = true; }

  engine::FsmFloat AimSolverOnTransitionTime_ = 1;
  engine::FsmFloat AimSolverOffTransitionTime_ = 1;

  std::shared_ptr<PartnerCommandDialog> Command_;
  Steps<ActionState> Steps_;
  float ElapsedTime_ = 0;
  bool IsSucceededAction_ = false;
  bool IsEndedAction_ = false;
  bool IsAborted_ = false;
  bool IsTimeout_ = false;
  bool ReqDialogEnd_ = false;
  PlayerHeadGesture::Result GestureResult_ = PlayerHeadGesture::Result::None;
  Look LookAtRequest_;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/animation/name_hash.h"
#include "engine/fsm/fsm_action.h"
#include "game/frame/voice/voice_play_list_so.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/commands/partner_command_dialog.h"

namespace game {

/// Has the partner ask the player about something, and sends the answer as an event. A question that is
/// refused, pushed aside or left unanswered counts as cancelled.
class PartnerDialogAction : public engine::FsmAction {
 public:
  static constexpr const char* DefaultAnimTriggerLeft = "Common_DialogStartL";
  static constexpr const char* DefaultAnimTriggerRight = "Common_DialogStartR";
  static constexpr int32_t DefaultAnimStateTagHash = engine::StringToHash("Dialog_Loop");

  static void Describe(engine::Fields<PartnerDialogAction>& fields);

  // An outcome's voice settings count only when it has an event.
  bool ShouldHideYesEventFields() const { return !YesEvent_; }
  bool ShouldHideNoEventFields() const { return !NoEvent_; }
  bool ShouldHideCancelEventFields() const { return !CancelEvent_; }

 private:
  void OnEnter() override;
  void OnUpdate() override;

  void SetUpPose(PartnerCommandDialog& command) const;
  void SetUpVoices(PartnerCommandDialog& command) const;
  void SendAnswer() const;

  std::string ChainName_;
  std::string ActionName_;
  engine::FsmInt Priority_ = 0;
  engine::FsmObject ReferenceObject_;
  engine::FsmString AnimTriggerLeft_ = DefaultAnimTriggerLeft;
  engine::FsmString AnimTriggerRight_ = DefaultAnimTriggerRight;
  engine::FsmBool CancelFlag_;
  engine::FsmFloat TimeoutSec_ = 10;
  engine::FsmBool IsWaitForValidEvents_ = false;
  engine::FsmEvent YesEvent_, NoEvent_, CancelEvent_;
  engine::FsmFloat VoiceDelayTime_, YesVoiceDelayTime_, NoVoiceDelayTime_, CancelVoiceDelayTime_;
  engine::FsmString VoiceId_, YesVoiceId_, NoVoiceId_, CancelVoiceId_;
  engine::FsmAsset<VoicePlayListSO> VoicePlayList_, YesVoicePlayList_, NoVoicePlayList_, CancelVoicePlayList_;

  std::shared_ptr<PartnerCommandDialog> Command_;
  PartnerAI::Chain Chain_;  // null when refused
  bool IsCancelled_ = false;
};

}  // namespace game

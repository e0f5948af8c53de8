#pragma once

#include <memory>

#include "engine/fsm/fsm_action.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_request.h"
#include "game/partner/partner.h"

namespace game {

/// The base of the actions in the partner's own state machine, each of which carries out one kind of command.
class PartnerActionBase : public engine::FsmAction {
 protected:
  using Look = std::shared_ptr<PartnerLookAtRequest>;

  /// The interest level of a look that nothing should distract her from.
  static constexpr int32_t FullInterest = 100;

  /// Which step of a command is running, and for how long it has been.
  template <class State>
  struct Steps {
    void ChangeState(State state) { *this = {.CurrentState = state, .HasJustChanged = true}; }
    /// True once in each step, however many frames a pause holds its time at 0.
    bool TakeFirstFrame() { return std::exchange(IsFirstFrame, false); }
    /// Call it at the end of each update.
    void Advance() {
      if (!std::exchange(HasJustChanged, false)) StateTime += Time::Delta();
    }

    State CurrentState{};
    float StateTime = 0;
    bool IsFirstFrame = true;
    bool HasJustChanged = false;
  };

  /// The command that has just started. When there is none of that kind, the action has finished.
  template <class Kind>
  std::shared_ptr<Kind> BeginCommand() {
    auto command = std::dynamic_pointer_cast<Kind>(RunningCommand());
    if (command) {
      Trace("Command[{0}] start!", command->Name);
    } else {
      RefuseCommand();
    }
    return command;
  }
  bool HasAbortRequest() const { return AI_->RequestAbort(); }
  void AbortAction(const PartnerAI::Command& command) { FinishAction(command, false); }
  void FinishAction(const PartnerAI::Command& command, bool is_succeeded);

  /// Withdraws what `held` holds and asks for `look` in its place. Either may be null.
  void ReplaceLook(Look& held, Look look) const;
  /// For a look that has lost the gaze and is still wanted.
  void RenewLook(const Look& held, const std::shared_ptr<LookAtRequest>& ended) const;
  /// A null list and an empty trigger do nothing.
  void Say(const std::shared_ptr<const VoicePlayListSO>& play_list) const;
  void SetTrigger(const std::string& trigger, bool value = true) const;

  template <class... Args>
  void Trace(std::string_view pattern, const Args&... args) const {
    Partner_->GetLogger().Write(engine::LogType::Info, pattern, args...);
  }

  Ref<Partner> Partner_;
  Ref<PartnerAI> AI_;

 private:
  void OnInitialize() override;

  PartnerAI::Command RunningCommand() const;
  void RefuseCommand();
};

}  // namespace game

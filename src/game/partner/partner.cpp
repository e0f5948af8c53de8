/*
 * Tracks whether the partner is idle and passes orders on to her animator, her movement agents and
 * her two minds. OnUpdate samples the base layer once a frame, and the idle checks, the idle timer
 * and the wait for a fixed turn read that sample. The facial checks ask the animator directly.
 * Parts of the body are reached through the current model binding, which can change.
 */
#include "game/partner/partner.h"

#include "engine/animation/animator.h"
#include "engine/fsm/fsm_variables.h"
#include "game/body/feet/footstep.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/voice/vocalization_controller.h"

namespace game {
namespace {

// Compared with a state's tag, so several states can count as idle. The two hashes below are
// compared with a state's own name.
constexpr int32_t TagIdleHash = engine::StringToHash("Idle");
constexpr int32_t StateFixedTurnLHash = engine::StringToHash("FixedTurnL");
constexpr int32_t StateFixedTurnRHash = engine::StringToHash("FixedTurnR");
constexpr engine::ParameterId ParamFixedTurn = "Common_FixedTurn";
constexpr engine::ParameterId ParamForceIdleHash = "Common_ForceIdle";
constexpr engine::ParameterId ParamForceFacialIdleHash = "Common_ForceFacialIdle";

bool IsBoundForIdle(const engine::Animator& animator) {
  // During a transition the next state tells where she is going; the current one is still the
  // state being left.
  const auto state =
      animator.IsInTransition(0) ? animator.GetNextStateInfo(0) : animator.GetCurrentStateInfo(0);
  return state.TagHash == TagIdleHash;
}

}  // namespace

void Partner::Describe(engine::Fields<Partner>& fields) {
  fields.Add("_ModelBindings", &Partner::ModelBindings_).Note("one for each model type");
  fields.Add("MoveSettingMatrix", &Partner::MoveSettingMatrix_);
  fields.Add("MoveCondition", &Partner::MoveCondition_);
  fields.Add("_VocalizationController", &Partner::VocalizationController_);
  fields.Add("_VoicePlayListPlayer", &Partner::VoicePlayListPlayer_);
  fields.Add("_DefaultEyeJitterParams", &Partner::DefaultEyeJitterParams_);
  fields.Handler("SetMoveCondition", &Partner::SetMoveCondition);
}

void Partner::OnCreate() {
  // An instance that fails this check registers nothing, so it cannot take the place of the real
  // one.
  if (!CheckInstance()) return;
  ReferenceResolver::Register(ReferenceResolver::Type::Partner, this);
  PartnerVoice::Register(VocalizationController_);
  AI_ = Owner().GetComponent<PartnerAI>();
  LookAtAI_ = Owner().GetComponent<PartnerLookAtAI>();
  Footstep_ = Owner().GetComponent<Footstep>();
  LipSync_ = Owner().GetComponent<LipSyncHelper>();
  CurrentEyeJitterParams_ = DefaultEyeJitterParams_;
  // Called for its effect: the first call binds the default model.
  CurrentModelBinding();
  engine::GlobalFsmVariables().Set("PARTNER_ROOT", Ref(Owner()));
}

void Partner::OnStart() {
  Logger_.SetFilter(engine::LogType::Warning);
  ShareLogger();
}

void Partner::OnUpdate() {
  if (!Animator_) return;
  CurrentBaseStateAnim_ = Animator_->GetCurrentStateInfo(0);
  IsInStateAnimTransition_ = Animator_->IsInTransition(0);
  // Must follow the two lines above, because IsIdle reads the sampled state. The first idle frame
  // gives 0 rather than the frame's time: at 0.02 seconds a frame the timer runs -1, 0, 0.02,
  // 0.04.
  IdleTimer_ = !IsIdle() ? -1 : IdleTimer_ < 0 ? 0 : IdleTimer_ + Time::Delta();
}

void Partner::SetEventMode(bool event_mode) {
  // The resets happen only on the way into event mode, and before the minds are disabled. Leaving
  // it merely enables them again.
  if (event_mode) {
    Logger_.Write(engine::LogType::Info, "[SetEventMode] ---- Reset Loco/AI/LookAt ----");
    const auto agent = LocoAgent();
    if (agent && agent->IsNavigating()) agent->StopNavigation(false);
    if (AI_) AI_->Reset();
    if (LookAtAI_) LookAtAI_->Reset();
  }
  SetAIEnabled(!event_mode);
  SetLookAtAIEnabled(!event_mode);
  if (Footstep_) Footstep_->SetEnabled(!event_mode);
}

void Partner::SetAIEnabled(bool enabled) {
  if (AI_) AI_->SetEnabled(enabled);
}

void Partner::SetLookAtAIEnabled(bool enabled) {
  if (LookAtAI_) LookAtAI_->SetEnabled(enabled);
}

bool Partner::IsIdleMotion(bool accept_in_transition) const {
  return CurrentBaseStateAnim_.TagHash == TagIdleHash && (accept_in_transition || !IsInStateAnimTransition_);
}

bool Partner::IsFacialIdleMotion(bool accept_in_transition) const {
  if (!Animator_) return false;
  // Looked up on each call, since the animator belongs to the model and can change with it.
  const int32_t layer = Animator_->GetLayerIndex(FacialLayerName);
  return Animator_->GetCurrentStateInfo(layer).TagHash == TagIdleHash &&
         (accept_in_transition || !Animator_->IsInTransition(layer));
}

bool Partner::IsIdle() const {
  // A missing mind counts as idle. A fade out of idle does too, but a fade into idle does not
  // until it is complete.
  return (!AI_ || AI_->IsIdle()) && (!LookAtAI_ || LookAtAI_->IsIdle()) && IsIdleMotion(true);
}

void Partner::ForceIdle(bool stop_immediately) {
  // A fade out of idle still counts as idle, but may lead to a pose that never ends by itself.
  if (Animator_ && !(IsIdleMotion(true) && IsBoundForIdle(*Animator_)))
    Animator_->SetTrigger(ParamForceIdleHash);
  // The animation is sent to idle in either case; only the movement depends on the flag.
  if (!stop_immediately) return;
  if (const auto agent = LocoAgent()) agent->StopNavigation(true);
  if (const auto agent = ShortLocoAgent()) agent->StopMove(true);
}

void Partner::ForceFacialIdle() {
  if (Animator_ && !IsFacialIdleMotion(true)) Animator_->SetTrigger(ParamForceFacialIdleHash);
}

void Partner::FixedTurn(int32_t direction, engine::Callback<> on_finish) {
  if (!Animator_) return;
  Animator_->SetInteger(ParamFixedTurn, direction);
  // An earlier turn's wait is dropped even when the new call brings no callback, so the earlier
  // callback never runs if its turn had not finished. Without an animator the method has already
  // returned, and on_finish is not called.
  SequenceWaitFixedTurn_.Stop();
  if (on_finish) SequenceWaitFixedTurn_ = Run(CoWaitFixedTurn(std::move(on_finish)));
}

bool Partner::IsInFixedTurn() const {
  const int32_t state = CurrentBaseStateAnim_.ShortNameHash;
  return state == StateFixedTurnLHash || state == StateFixedTurnRHash;
}

engine::Sequence Partner::CoWaitFixedTurn(engine::Callback<> on_finish) {
  // The turn must be the current state and a transition must be running, which means that she is
  // fading out of it. While she fades in, the current state is still the previous one, so the
  // callback does not come too early. If the turn never starts, this waits until another FixedTurn
  // stops it.
  co_await engine::Until([this] { return IsInFixedTurn() && IsInStateAnimTransition_; });
  on_finish();
}

}  // namespace game

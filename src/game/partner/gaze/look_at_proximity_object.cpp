/*
 * Runs one object's bid for the partner's gaze as a state machine. When idle and near her, it
 * hands a request to her look-at AI; the begin callback starts the looking state, and the end and
 * cancel callbacks lead to a cooldown or back to idle. ActiveTime_ is a budget that carries over
 * between interrupted looks, until the object is enabled again or a cooldown ends. OnStart must
 * have found the partner before OnUpdate does anything.
 */
#include "game/partner/gaze/look_at_proximity_object.h"

#include <algorithm>

#include "game/frame/util/math_utils.h"
#include "game/partner/partner.h"

namespace game {
namespace {

struct ProximitySwitch {
  bool IsOn = true;
};

}  // namespace

void LookAtProximityObject::Describe(engine::Fields<LookAtProximityObject>& fields) {
  fields.Add("AIType", &LookAtProximityObject::AIType_);
  fields.Add("Radius", &LookAtProximityObject::Radius_);
  fields.Add("Offset", &LookAtProximityObject::Offset_);
  fields.Add("ContinueTime", &LookAtProximityObject::ContinueTime_);
  fields.Add("BaseInterestLevel", &LookAtProximityObject::BaseInterestLevel_);
  fields.Add("LookAtDuration", &LookAtProximityObject::LookAtDuration_);
  fields.Add("DurationElapsesOnActive", &LookAtProximityObject::DurationElapsesOnActive_);
  fields.Add("LookAtCooldownTime", &LookAtProximityObject::LookAtCooldownTime_);
  fields.Add("ActiveConditions", &LookAtProximityObject::ActiveConditions_);
  fields.OnRead<&LookAtProximityObject::Validate>();
}

PartnerLookAtRequest::ConditionList LookAtProximityObject::DefaultConditions() {
  return {{.Vision = PartnerLookAtRequest::VisionMode::WithinVision,
           .IdleStateOnly = true,
           .IdleDelay = 2,
           .Action = PartnerLookAtRequest::ActionType::MoveTowards,
           .ActionDelayTime = 3,
           .AcceptableRadius = 1.4f}};
}

void LookAtProximityObject::Validate(const engine::Node&, engine::Reader&) {
  // IsInRadius squares the radius, so without this clamp -3 would reach as far as 3.
  for (float* value : {&Radius_, &LookAtDuration_, &LookAtCooldownTime_}) *value = std::max(*value, 0.0f);
  if (ContinueTime_ < 0) ContinueTime_ = -1;
}

bool LookAtProximityObject::GlobalEnabled() { return engine::Global<ProximitySwitch>().IsOn; }

void LookAtProximityObject::SetGlobalEnabled(bool enabled) {
  engine::Global<ProximitySwitch>().IsOn = enabled;
}

bool LookAtProximityObject::IsInRadius() const {
  // The squares are compared, with the edge included: at a radius of 10, an offset of 6 and 8
  // gives 100 <= 100 and counts as near.
  return AI_ && MathUtils::SqrMagnitudeXZ(Owner().Position(), AI_->Owner().Position()) <= Radius_ * Radius_;
}

void LookAtProximityObject::CancelRequest(bool keep_continue_time) {
  const Request request = CurrentRequest_;
  // Forgetting comes before the cancel, so that OnCancelled no longer recognises the request and
  // leaves the state to the caller.
  ForgetRequest();
  if (AI_) AI_->CancelRequest(request, keep_continue_time);
}

void LookAtProximityObject::ForgetRequest() {
  CurrentRequest_ = nullptr;
  CurrentPostAction_.reset();
}

void LookAtProximityObject::OnEnable() {
  ActiveTime_ = 0;
  ChangeState(State::Idle);
}

void LookAtProximityObject::OnStart() {
  if (AIType_ != ReferenceResolver::Type::Partner)
    Logger_.Write(engine::LogType::Exception, "未対応AI種類： {0}", AIType_);
  if (!Partner::IsExists()) return;
  AI_ = Partner::Instance()->GetLookAtAI();
  Logger_ = Partner::Instance()->GetLogger();
}

void LookAtProximityObject::OnUpdate() {
  if (!GlobalEnabled() || !AI_) return;
  const State before = CurrentState_;
  // This is checked before the state runs, as a state waiting for a callback that will not come
  // would otherwise stay stuck.
  if (IsRequestLost()) {
    ForgetRequest();
    ChangeState(State::Idle);
  } else {
    UpdateState();
  }
  // With the flag set, time spent walking up to the object is not counted, because the request is
  // not active until its command has succeeded. Without the flag, time runs in every state.
  if (!DurationElapsesOnActive_ || (CurrentRequest_ && CurrentRequest_->IsActiveNow()))
    ActiveTime_ += Time::Delta();
  // A state entered during this update keeps its 0 until the next one.
  if (CurrentState_ == before) StateTime_ += Time::Delta();
}

void LookAtProximityObject::ChangeState(State state) {
  // Asking for the current state again does not restart its timer, so a cancel callback and the
  // end callback after it make one cooldown and not two.
  if (state == CurrentState_) return;
  CurrentState_ = state;
  StateTime_ = 0;
}

// A reset of the look-at AI drops requests without the callback that these states wait for.
bool LookAtProximityObject::IsRequestLost() const {
  const bool awaits_callback = CurrentState_ == State::Requested || CurrentState_ == State::BeingLooked ||
                               (CurrentState_ == State::PostAction && CurrentRequest_);
  return awaits_callback && !AI_->IsRequestActive(CurrentRequest_) && !AI_->IsRequestPooled(CurrentRequest_);
}

void LookAtProximityObject::UpdateState() {
  switch (CurrentState_) {
    case State::Idle: return UpdateIdle();
    case State::Requested: return UpdateRequested();
    case State::BeingLooked: return UpdateBeingLooked();
    case State::PostAction: return UpdatePostAction();
    case State::Cooldown:
      if (StateTime_ < LookAtCooldownTime_) return;
      // Without this, Idle would find the budget still spent and go straight back to Cooldown.
      ActiveTime_ = 0;
      return ChangeState(State::Idle);
  }
}

void LookAtProximityObject::UpdateIdle() {
  if (IsBudgetSpent()) return ChangeState(State::Cooldown);
  if (!IsInRadius()) return;
  // After an interrupted look the old request is still here and is pooled again, with its original
  // timestamp. If the AI is disabled it refuses the request, which is then kept and offered again
  // in the next update.
  if (!CurrentRequest_) CurrentRequest_ = CreateRequest();
  if (CurrentRequest_ && AI_->RequestLookAt(CurrentRequest_)) ChangeState(State::Requested);
}

LookAtProximityObject::Request LookAtProximityObject::CreateRequest() {
  if (AIType_ != ReferenceResolver::Type::Partner) {
    Logger_.Write(engine::LogType::Warning, "AIタイプ非対応： {0}", AIType_);
    return nullptr;
  }
  auto request = std::make_shared<PartnerLookAtRequest>();
  // A copy, since the request may stay active for a moment after this object has been destroyed.
  request->ActiveConditions = std::make_shared<PartnerLookAtRequest::ConditionList>(ActiveConditions_);
  request->Target = Owner();
  request->Offset = Offset_;
  request->ContinueTime = ContinueTime_;
  request->InterestLevel = BaseInterestLevel_;
  request->OnBeginLookAt = {this, &LookAtProximityObject::OnBeginLookAt};
  request->OnEndLookAt = {this, &LookAtProximityObject::OnEndLookAt};
  request->OnCancelled = {this, &LookAtProximityObject::OnCancelled};
  return request;
}

void LookAtProximityObject::UpdateRequested() {
  if (IsInRadius() && !IsBudgetSpent()) return;
  // The request is already forgotten when its callback comes, so the state has to be set here. If
  // the budget is spent, Idle moves on to Cooldown in the next update.
  CancelRequest(false);
  ChangeState(State::Idle);
}

void LookAtProximityObject::UpdateBeingLooked() {
  if (!IsInRadius()) {
    // The state stays as it is: the cancel takes effect in the AI's late update, where OnEndLookAt
    // finds that the request is no longer current and starts the cooldown.
    CancelRequest(false);
  } else if (ActiveTime_ > 0 && BeingLookDuration_ >= 0 && ActiveTime_ >= BeingLookDuration_) {
    ChangeState(State::PostAction);
  }
}

void LookAtProximityObject::OnBeginLookAt(const LookAtAI::Request& request) {
  if (request != CurrentRequest_) return;
  // CanActivate chose this condition just before the gaze was given, so it is the one that the
  // reaction will follow.
  const auto& condition = CurrentRequest_->EffectiveActiveCondition();
  const bool walks = condition && condition->Action == PartnerLookAtRequest::ActionType::MoveTowards;
  BeingLookDuration_ = walks ? AI_->ProximityObjectMoveTowardsLookAtDuration() : LookAtDuration_;
  ChangeState(State::BeingLooked);
}

void LookAtProximityObject::OnEndLookAt(const LookAtAI::Request& request) {
  const bool is_current = request == CurrentRequest_;
  // A look that ends early keeps its request for another try. With a budget of 5, losing the gaze
  // after 3 seconds returns to Idle with 2 left; at 5 the request is dropped and the cooldown
  // starts.
  if (is_current && !IsBudgetSpent() && CurrentState_ != State::PostAction) {
    if (CurrentState_ != State::Cooldown) ChangeState(State::Idle);
    return;
  }
  // A newer request that is forgotten here would otherwise hold her gaze with nobody to end it.
  if (!is_current && CurrentRequest_) CurrentRequest_->IsExpired = true;
  ForgetRequest();
  ChangeState(State::Cooldown);
}

void LookAtProximityObject::OnCancelled(const LookAtAI::Request& request) {
  if (request != CurrentRequest_) return;
  // A cancel from elsewhere, such as a failed reaction, forfeits the remaining budget. If the
  // request was active, the end callback that follows finds nothing current and asks for Cooldown
  // again.
  ForgetRequest();
  ChangeState(State::Cooldown);
}

}  // namespace game

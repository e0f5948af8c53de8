/*
 * Holds waiting requests in a pool and moves the best of them into the single active place during
 * the normal update. The late update carries out a noted cancel or ends an expired active request.
 * Apart from Reset, these changes go through DoChangeLookAt, which ends the old request, points
 * the IK and then starts the new one.
 */
#include "game/partner/gaze/look_at_ai.h"

#include <algorithm>

#include "game/body/ik/ik_manager.h"

namespace game {

bool LookAtAI::RequestLookAt(Request request) {
  if (!IsEnabled()) return false;
  RequestPool_.push_back(std::move(request));
  return true;
}

void LookAtAI::CancelRequest(Request request, bool keep_continue_time) {
  if (!request) return;
  if (std::erase(RequestPool_, request) > 0) request->CancelByAI();
  if (IsRequestActive(request)) {
    ClearActiveRequest_ = true;
    KeepContinueTimeOnClearActive_ = keep_continue_time;
  }
}

void LookAtAI::UpdateRequest(const Request& request) {
  if (IsRequestActive(request) && IK_)
    IK_->SetLookAtTarget(request->Target, request->Offset, request->ContinueTime);
}

void LookAtAI::Reset() {
  ActiveRequest_ = nullptr;
  RequestPool_.clear();
  ClearActiveRequest_ = false;
  if (IK_) IK_->ResetLookAtTarget(false);
}

bool LookAtAI::IsRequestPooled(const Request& request) const {
  return std::ranges::find(RequestPool_, request) != RequestPool_.end();
}

void LookAtAI::OnUpdate() {
  std::erase_if(RequestPool_, [](const Request& request) { return !request || request->IsExpired; });
  const Request candidate = FindCandidate();
  // A tie leaves the gaze where it is. An expired active request ranks below an unexpired
  // candidate, so its successor can take over here before the late update would clear it.
  if (candidate && candidate->CompareTo(ActiveRequest_.get()) > 0) DoChangeLookAt(candidate, false, false);
}

void LookAtAI::OnLateUpdate() {
  if (ClearActiveRequest_) {
    if (ActiveRequest_) CancelActiveRequest(KeepContinueTimeOnClearActive_);
    ClearActiveRequest_ = false;
  } else if (ActiveRequest_ && ActiveRequest_->IsExpired) {
    DoChangeLookAt(nullptr, false, false);
  }
}

void LookAtAI::OnDisable() {
  CancelActiveRequest(false);
  ClearActiveRequest_ = false;
}

LookAtAI::Request LookAtAI::FindCandidate() const {
  Request best;
  for (const Request& request : RequestPool_) {
    // CanActivate comes first, so it runs for every pooled request and not just for the likely
    // winner; PartnerLookAtRequest picks its condition there.
    if (request->CanActivate() && request->CompareTo(best.get()) > 0) best = request;
  }
  return best;
}

void LookAtAI::CancelActiveRequest(bool keep_continue_time) {
  // The cancel callback runs while the request is still active, and the end callback follows from
  // DoChangeLookAt.
  if (const Request active = ActiveRequest_) active->CancelByAI();
  DoChangeLookAt(nullptr, true, keep_continue_time);
}

void LookAtAI::DoChangeLookAt(Request top_request, bool reset_look_at, bool keep_continue_time) {
  if (!IK_) {
    Logger_.Write(engine::LogType::Info, "IKManager = null");
    return;
  }
  if (const Request previous = ActiveRequest_) {
    previous->EndLookAtByAI();
    previous->OnDeactivated();
  }
  // A clear that is pending now was meant for the old request; the new one's reaction may ask for its own.
  ClearActiveRequest_ = false;
  ActiveRequest_ = top_request;
  std::erase(RequestPool_, top_request);

  if (reset_look_at) IK_->ResetLookAtTarget(keep_continue_time);
  if (!top_request) {
    if (!reset_look_at) IK_->SetLookAtTarget(nullptr, -1);
    return;
  }

  const Ref<Object> target = top_request->Target;
  Logger_.Write(engine::LogType::Info, "{0} LookAt[{1}]", Time::FrameCount(),
                target ? std::string_view(target->Name()) : "");
  if (!reset_look_at && !target) IK_->ResetLookAtTarget(false);
  UpdateRequest(top_request);
  // The holder hears of the beginning before OnActivated, which may issue a command that fails at
  // once and asks for a cancel.
  top_request->OnBeginLookAt(top_request);
  top_request->OnActivated();
}

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "game/frame/frame_order.h"
#include "game/frame/util/logger.h"
#include "game/partner/gaze/look_at_request.h"

namespace game {

class IKManager;

/// Gives the gaze to the best of the requests that compete for it. It only chooses: the IK owner turns the
/// head. A request that loses the gaze does not return to the pool by itself.
class LookAtAI : public engine::Component {
 public:
  using Request = std::shared_ptr<LookAtRequest>;

  /// False while disabled; the request is then not kept.
  bool RequestLookAt(Request request);
  /// A pooled request goes at once, the active one in this frame's late update. Null does nothing.
  void CancelRequest(Request request, bool keep_continue_time);
  /// Hands the active request's changed target, offset or continue time on.
  void UpdateRequest(const Request& request);
  /// Drops every request, and tells none.
  void Reset();

  bool IsIdle() const { return IsEnabled() && !ActiveRequest_; }
  const Request& ActiveRequest() const { return ActiveRequest_; }
  bool IsRequestActive(const Request& request) const { return request && request == ActiveRequest_; }
  bool IsRequestPooled(const Request& request) const;

  Ref<IKManager> IK() const { return IK_; }
  void SetIK(Ref<IKManager> ik) { IK_ = ik; }
  void SetLogger(const Logger& logger) { Logger_ = logger; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  int LateUpdatePriority() const override { return LateOrder::LookAtAI; }

  Request FindCandidate() const;
  void CancelActiveRequest(bool keep_continue_time);
  void DoChangeLookAt(Request top_request, bool reset_look_at, bool keep_continue_time);

  Logger Logger_;
  Ref<IKManager> IK_;
  std::vector<Request> RequestPool_;  // never holds the active request
  Request ActiveRequest_;
  bool ClearActiveRequest_ = false;  // due in the late update
  bool KeepContinueTimeOnClearActive_ = false;
};

}  // namespace game

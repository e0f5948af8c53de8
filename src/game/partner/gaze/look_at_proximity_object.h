#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/frame/characters/reference_resolver.h"
#include "game/frame/util/logger.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/gaze/partner_look_at_request.h"

namespace game {

/// Catches the partner's eye while she is near. She looks for a while, does one of the post actions, and then
/// leaves it alone for the cooldown.
class LookAtProximityObject : public engine::Component {
 public:
  enum class State : int32_t { Idle, Requested, BeingLooked, PostAction, Cooldown };

  static void Describe(engine::Fields<LookAtProximityObject>& fields);

  /// While false, every proximity object stands still, and its request stays where it is.
  static bool GlobalEnabled();
  static void SetGlobalEnabled(bool enabled);

  State CurrentState() const { return CurrentState_; }
  /// Heights are ignored. False without a partner.
  bool IsInRadius() const;
  void CancelRequest(bool keep_continue_time);

 private:
  using Condition = PartnerLookAtRequest::ActiveCondition;
  using PostAction = PartnerLookAtRequest::PostActionSetting;
  using Request = std::shared_ptr<PartnerLookAtRequest>;

  static PartnerLookAtRequest::ConditionList DefaultConditions();

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { CancelRequest(false); }

  void Validate(const engine::Node&, engine::Reader&);
  void ChangeState(State state);
  bool IsBudgetSpent() const { return LookAtDuration_ > 0 && ActiveTime_ >= LookAtDuration_; }
  bool IsRequestLost() const;
  Request CreateRequest();
  void ForgetRequest();

  void UpdateState();
  void UpdateIdle();
  void UpdateRequested();
  void UpdateBeingLooked();
  void UpdatePostAction();

  void OnBeginLookAt(const LookAtAI::Request& request);
  void OnEndLookAt(const LookAtAI::Request& request);
  void OnCancelled(const LookAtAI::Request& request);

  void StartPostAction(const Condition& condition);
  void TurnToPlayer(const PostAction& setting);
  void ApproachPlayer(const Condition& condition, const PostAction& setting);
  Ref<Object> LookAtPlayer();
  void SetupRPAMotion(const Request& request, const std::string& trigger_name);

  ReferenceResolver::Type AIType_ = ReferenceResolver::Type::Partner;
  float Radius_ = 10;
  Vector3 Offset_;
  float ContinueTime_ = -1;
  int32_t BaseInterestLevel_ = 35;
  float LookAtDuration_ = 5;  // seconds of looking in all; 0 sets no limit
  bool DurationElapsesOnActive_ = true;
  float LookAtCooldownTime_ = 60;
  PartnerLookAtRequest::ConditionList ActiveConditions_ = DefaultConditions();

  Ref<PartnerLookAtAI> AI_;
  Logger Logger_;
  State CurrentState_ = State::Idle;
  float StateTime_ = 0;
  float ActiveTime_ = 0;         // how long she has looked
  float BeingLookDuration_ = 0;  // the ActiveTime_ at which the post action starts
  Request CurrentRequest_;
  std::optional<PostAction> CurrentPostAction_;  // none until one has been chosen
};

}  // namespace game

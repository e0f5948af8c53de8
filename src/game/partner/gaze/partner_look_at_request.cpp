/*
 * Decides when a request may take the partner's gaze and starts her bodily reaction once it has
 * it. CanActivate picks the first condition that holds, and OnActivated acts on that choice by
 * looking only, turning her to the player or pushing a command to the PartnerAI. While a command
 * runs, the request does not count as active; success restores that if the gaze is still held, and
 * failure asks the look-at AI to cancel. The command in turn carries an expiry condition that
 * comes true when the gaze is lost.
 */
#include "game/partner/gaze/partner_look_at_request.h"

#include "game/frame/tables/field_marks.h"
#include "game/frame/util/math_utils.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"

namespace game {
namespace {

void TurnTowardsPlayer(Partner& partner) {
  const Ref<Object> player = ReferenceResolver::GetTransform(ReferenceResolver::Type::Player);
  if (!player) return;
  const Object& body = partner.Owner();
  const float angle = MathUtils::SignedAngleY(body.Forward(), player->Position() - body.Position());
  partner.FixedTurn(PartnerLookAtRequest::TurnDirection(angle), nullptr);
}

}  // namespace

void PartnerLookAtRequest::PostActionSetting::Describe(engine::Fields<PostActionSetting>& fields) {
  fields.Add("ActionType", &PostActionSetting::Action);
  fields.Add("Chance", &PostActionSetting::Chance);
  fields.Add("Duration", &PostActionSetting::Duration);
  fields.Add("TriggerAndVoice", &PostActionSetting::TriggerAndVoice);
  fields.Add("MoveTargetCondition", &PostActionSetting::Pace);
  fields.Add("MoveLocator", &PostActionSetting::MoveLocator);
  fields.Add("MoveGoalRadius", &PostActionSetting::MoveGoalRadius);
}

void PartnerLookAtRequest::ActiveCondition::Describe(engine::Fields<ActiveCondition>& fields) {
  // Passes tests this bit by bit, so one condition can accept a target both inside and outside her
  // vision.
  fields.Add("VisionMode", &ActiveCondition::Vision).Mark(EnumFlags());
  fields.Add("IdleStateOnly", &ActiveCondition::IdleStateOnly);
  fields.Add("IdleDelay", &ActiveCondition::IdleDelay);
  fields.Add("ActionType", &ActiveCondition::Action);
  fields.Add("Priority", &ActiveCondition::Priority);
  fields.Add("MoveTargetCondition", &ActiveCondition::Pace);
  fields.Add("MoveLocator", &ActiveCondition::MoveLocator);
  fields.Add("ActionDelayTime", &ActiveCondition::ActionDelayTime);
  fields.Add("AcceptableRadius", &ActiveCondition::AcceptableRadius);
  fields.Add("VoicePlayChance", &ActiveCondition::VoicePlayChance).Range(0, 1);
  fields.Add("PostActionSettings", &ActiveCondition::PostActionSettings);
}

std::shared_ptr<PartnerLookAtRequest> PartnerLookAtRequest::CreateLookOnly(LookAtRequestType type,
                                                                           Ref<Object> target, Vector3 offset,
                                                                           int32_t interest_level) {
  auto request = std::make_shared<PartnerLookAtRequest>();
  request->Type = type;
  request->Target = target;
  request->Offset = offset;
  request->InterestLevel = interest_level;
  // One default condition is needed, because CanActivate refuses a request whose list is missing
  // or empty.
  request->ActiveConditions = std::make_shared<ConditionList>(1);
  return request;
}

bool PartnerLookAtRequest::CanActivate() {
  // Cleared first, so that a refused request does not keep the choice of an earlier frame.
  EffectiveActiveCondition_ = nullptr;
  if (!ActiveConditions || !Partner::IsExists()) return false;
  for (const ActiveCondition& condition : *ActiveConditions) {
    if (!Passes(condition)) continue;
    // This pointer shares ownership of the whole list while pointing at one entry, so the entry
    // stays valid even if ActiveConditions is replaced.
    EffectiveActiveCondition_ = {ActiveConditions, &condition};
    return true;
  }
  return false;
}

bool PartnerLookAtRequest::Passes(const ActiveCondition& condition) const {
  const Ref<Partner> partner = Partner::Instance();
  if (condition.IdleStateOnly && !(partner->IsIdle() && partner->IdleTimer() >= condition.IdleDelay))
    return false;
  // Without a target there is nothing to see, so the vision mode is not consulted.
  if (!Target) return true;
  const bool is_inside = partner->GetLookAtAI()->IsWithinVision(Target->Position() + Offset);
  const VisionMode needed = is_inside ? VisionMode::WithinVision : VisionMode::OutOfVision;
  return (static_cast<int32_t>(condition.Vision) & static_cast<int32_t>(needed)) != 0;
}

void PartnerLookAtRequest::OnActivated() {
  LookAtRequest::OnActivated();
  const auto condition = EffectiveActiveCondition_;
  if (!condition || !Partner::IsExists()) return;
  switch (condition->Action) {
    case ActionType::LookOnly: break;
    case ActionType::TurnTowards:
    case ActionType::MoveTowards:
      // Without a target no command is issued, and the request simply stays active as a plain
      // look.
      if (Target) IssueRPACommand(*condition);
      break;
    case ActionType::TurnTowardsPlayerFixed: TurnTowardsPlayer(*Partner::Instance()); break;
  }
}

bool PartnerLookAtRequest::HasGaze() const {
  return Partner::IsExists() && Partner::Instance()->GetLookAtAI()->ActiveRequest().get() == this;
}

std::shared_ptr<PartnerCommandGeneric> PartnerLookAtRequest::CreateCommand(const std::string& name,
                                                                           int32_t priority) {
  auto command = std::make_shared<PartnerCommandGeneric>();
  command->OwnerName = command->Name = name;
  command->Priority = priority;
  // The captured pointer keeps the request alive for as long as the command holds this condition,
  // which makes the use of `this` valid.
  command->ExpireConditionData.emplace([this, alive = shared_from_this()] { return !HasGaze(); });
  return command;
}

void PartnerLookAtRequest::PushCommand(const std::shared_ptr<PartnerCommandGeneric>& command) {
  const Ref<PartnerAI> arbiter = Partner::IsExists() ? Partner::Instance()->AI() : nullptr;
  // A command that no chain has accepted has nobody else to end it, so it is ended here as failed.
  if (!arbiter || !arbiter->PushChain(PartnerAI::ForcedNewChainName, {command})) command->EndCommand(false);
}

void PartnerLookAtRequest::IssueRPACommand(const ActiveCondition& condition) {
  const auto command = CreateCommand(Target->Name(), condition.Priority);
  command->CanCancel = true;
  command->MoveDelayTime = condition.ActionDelayTime;
  command->TurnType = PartnerCommandGeneric::ActionTurnType::Target;
  command->TurnTarget = Target;
  if (condition.Action == ActionType::MoveTowards) {
    command->MoveTargetCondition = condition.Pace;
    // A locator changes only where she walks; she still turns to the target itself.
    command->MoveTarget = condition.MoveLocator ? condition.MoveLocator : Target;
    command->GoalRadius = condition.AcceptableRadius;
  }
  command->OnEnd = [this, alive = shared_from_this()](bool is_succeeded) { EndReaction(is_succeeded); };
  // Cleared before the push, since the command may end during it and the value set by EndReaction
  // must then stand. Until it is set again, LookAtProximityObject can leave the walk out of its
  // looking time.
  IsActive_ = false;
  PushCommand(command);
}

void PartnerLookAtRequest::EndReaction(bool is_succeeded) {
  if (is_succeeded) {
    IsActive_ = HasGaze();  // she may have lost it on the way
  } else if (Partner::IsExists()) {
    // For the active request this only notes a cancel for the late update. It therefore also works
    // when the command fails while DoChangeLookAt is still starting the request.
    Partner::Instance()->GetLookAtAI()->CancelRequest(shared_from_this(), false);
  }
}

}  // namespace game

// What the partner does once she has looked long enough at a LookAtProximityObject.
#include "game/frame/voice/voice_play_list_player.h"
#include "game/partner/commands/partner_command_generic.h"
#include "game/partner/gaze/look_at_proximity_object.h"
#include "game/partner/partner.h"

namespace game {
namespace {

using Condition = PartnerLookAtRequest::ActiveCondition;
using PostAction = PartnerLookAtRequest::PostActionSetting;

/// The interest level at which nothing else draws her gaze away during a motion.
constexpr int32_t MotionInterestLevel = 100;

// Chosen points into the list that was drawn from, so it must not outlive that list. Null means
// that no setting was drawn.
struct Draw {
  const PostAction* Chosen = nullptr;
  float Rest = 0;  ///< What the settings before it left of the random number.
};

// Picks by weight, so the chances need not add up to 1. With chances 1 and 3 the number lies
// between just above 0 and 4: a 2.5 is more than the first chance, leaves 1.5, and so falls to the
// second setting, which wins three times in four. When all the chances are 0, nothing is chosen.
Draw DrawPostAction(const PartnerLookAtRequest::PostActionSettingList& settings) {
  float sum = 0;
  for (const PostAction& setting : settings) sum += setting.Chance;
  float rest = engine::Random::Range(engine::Epsilon, sum);
  for (const PostAction& setting : settings) {
    if (setting.Chance <= 0) continue;
    if (rest <= setting.Chance) return {&setting, rest};
    rest -= setting.Chance;
  }
  return {nullptr, rest};
}

std::string TriggerName(const PostAction& setting) {
  return setting.TriggerAndVoice ? setting.TriggerAndVoice->TriggerName : std::string();
}

void RollVoice(float chance, const PostAction& setting) {
  // The test for 0 is needed because a roll of exactly 0 would not exceed a chance of 0, and she
  // would speak. With a chance of 0.5, a roll of 0.3 speaks and one of 0.7 stays silent.
  if (chance <= 0 || !setting.TriggerAndVoice || engine::Random::Value() > chance) return;
  const auto play_list = setting.TriggerAndVoice->EffectiveVoicePlayList();
  const auto player = Partner::IsExists() ? Partner::Instance()->GetVoicePlayListPlayer() : nullptr;
  if (play_list && player) player->Play(play_list);
}

}  // namespace

// The first update with a usable condition draws an action and starts it; later ones only wait for
// its duration to pass. Without any settings the look ends at once.
void LookAtProximityObject::UpdatePostAction() {
  if (!CurrentRequest_) return ChangeState(State::Cooldown);
  // Copying the shared pointer keeps the settings alive through this call, even if the request is
  // dropped on the way.
  const auto condition = CurrentRequest_->EffectiveActiveCondition();
  if (!condition || condition->PostActionSettings.empty()) return CancelRequest(true);
  if (!CurrentPostAction_) return StartPostAction(*condition);
  if (StateTime_ >= CurrentPostAction_->Duration) CancelRequest(true);
}

void LookAtProximityObject::StartPostAction(const Condition& condition) {
  const auto [setting, rest] = DrawPostAction(condition.PostActionSettings);
  Logger_.Write(engine::LogType::Info, "{0}: PostAction {1} ({2})", Name(),
                setting ? engine::EnumName(setting->Action) : std::string(), rest);
  if (!setting) return CancelRequest(true);
  // Copied because the duration is read again on later updates. It also marks the draw as done, so
  // that it is not repeated.
  CurrentPostAction_ = *setting;
  switch (setting->Action) {
    case PostAction::Type::LookOnly: break;
    case PostAction::Type::Motion: SetupRPAMotion(CurrentRequest_, TriggerName(*setting)); break;
    case PostAction::Type::TurnMotion: TurnToPlayer(*setting); break;
    case PostAction::Type::ApproachPlayer:
      return ApproachPlayer(condition, *setting);  // she speaks when she gets there
  }
  RollVoice(condition.VoicePlayChance, *setting);
}

// Redirects the current request to the player instead of making a new one, so commands made from
// that request stay tied to the gaze she now has. The result may be null, which callers must
// check.
Ref<Object> LookAtProximityObject::LookAtPlayer() {
  const Ref<Object> look_point = ReferenceResolver::GetLookTransform(ReferenceResolver::Type::Player);
  CurrentRequest_->Target = look_point;
  CurrentRequest_->Offset = {};
  CurrentRequest_->ContinueTime = -1;
  AI_->UpdateRequest(CurrentRequest_);
  return look_point;
}

void LookAtProximityObject::TurnToPlayer(const PostAction& setting) {
  const Ref<Object> look_point = LookAtPlayer();
  if (!look_point) return;
  float angle = 0;
  const bool is_inside = AI_->IsWithinVision(look_point->Position(), angle);
  // A motion has one variant for each side: a trigger "Wave" becomes "WaveC" when the player is
  // within her vision, "WaveL" for a negative angle and "WaveR" otherwise. Without a trigger she
  // makes the plain fixed turn, and only if the player is out of view.
  if (const std::string trigger_name = TriggerName(setting); !trigger_name.empty()) {
    SetupRPAMotion(CurrentRequest_, trigger_name + (is_inside ? "C" : angle < 0 ? "L" : "R"));
  } else if (!is_inside) {
    Partner::Instance()->FixedTurn(PartnerLookAtRequest::TurnDirection(angle), nullptr);
  }
}

void LookAtProximityObject::ApproachPlayer(const Condition& condition, const PostAction& setting) {
  const Ref<Object> look_point = LookAtPlayer();
  const Ref<Object> locator = setting.MoveLocator ? setting.MoveLocator : look_point;
  if (!locator) return;
  const auto command = CurrentRequest_->CreateCommand(locator->Name(), condition.Priority);
  command->CanCancel = true;
  command->TurnType = PartnerCommandGeneric::ActionTurnType::Target;
  command->ExtraTurnTarget = ReferenceResolver::Type::Player;
  command->MoveTargetCondition = setting.Pace;
  command->MoveTarget = locator;
  command->GoalRadius = setting.MoveGoalRadius;
  // Set before the push, because a refused command fails at once and must find its callback. The
  // setting and the chance are captured by value, since the references may be gone when she
  // arrives. A failure cancels only if the same request is still current; otherwise it would end a
  // newer look.
  command->OnEnd = {
      this, [this, request = CurrentRequest_, setting, chance = condition.VoicePlayChance](bool has_arrived) {
        if (has_arrived) {
          SetupRPAMotion(request, TriggerName(setting));
          RollVoice(chance, setting);
        } else if (request == CurrentRequest_) {
          CancelRequest(false);
        }
      }};
  PartnerLookAtRequest::PushCommand(command);
}

void LookAtProximityObject::SetupRPAMotion(const Request& request, const std::string& trigger_name) {
  if (trigger_name.empty() || !AI_) return;
  const auto command =
      request->CreateCommand(trigger_name, static_cast<int32_t>(PartnerCommand::DefaultActionPriority::Must));
  command->AnimationTrigger = trigger_name;
  // The request is raised before the command is pushed, since a waiting command expires once its
  // request has lost the gaze.
  request->Type = LookAtRequestType::Command;
  request->InterestLevel = MotionInterestLevel;
  AI_->UpdateRequest(request);
  PartnerLookAtRequest::PushCommand(command);
}

}  // namespace game

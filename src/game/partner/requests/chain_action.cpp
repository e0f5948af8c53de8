/*
 * Turns one step of a chain, as set up in content, into a command for the partner's AI. Describe
 * ties each setting to a name, and ApplyToCommand copies the settings into a
 * PartnerCommandGeneric. PartnerRequest::OnEnter calls the latter once for each action on a new
 * command, so variables are read when the state is entered, even if the push itself is delayed.
 */
#include "game/partner/requests/chain_action.h"

#include "game/partner/requests/voice_choice.h"

namespace game {

// A setting lives in three places: the member, its line here and its copy in ApplyToCommand. One
// that is left out of the last has no effect, since the command keeps its own default.
void ChainAction::Describe(engine::Fields<ChainAction>& fields) {
  fields.Add("ActionName", &ChainAction::ActionName);
  fields.Add("MoveTarget", &ChainAction::MoveTarget);
  fields.Add("ExtraMoveTarget", &ChainAction::ExtraMoveTarget).Note("when there is no MoveTarget");
  fields.Add("MoveTargetCondition", &ChainAction::MoveTargetCondition).Note("her pace");
  fields.Add("MoveTargetConditionVar", &ChainAction::MoveTargetConditionVar)
      .Note("wins over MoveTargetCondition");
  fields.Add("GoalRadius", &ChainAction::GoalRadius);
  fields.Add("IsHighPrecisionMode", &ChainAction::IsHighPrecisionMode);
  fields.Add("FixPosOnGoalTurnMin", &ChainAction::FixPosOnGoalTurnMin);
  fields.Add("FixPosOnGoalTurnMax", &ChainAction::FixPosOnGoalTurnMax);
  fields.Add("TurnType", &ChainAction::TurnType);
  fields.Add("TurnTarget", &ChainAction::TurnTarget);
  fields.Add("ExtraTurnTarget", &ChainAction::ExtraTurnTarget);
  fields.Add("LookType", &ChainAction::LookType);
  fields.Add("LookTarget", &ChainAction::LookTarget);
  fields.Add("ExtraLookTarget", &ChainAction::ExtraLookTarget);
  fields.Add("LookAtOffset", &ChainAction::LookAtOffset);
  fields.Add("LookAtRequestType", &ChainAction::LookAtRequestType);
  fields.Add("LookAtInterestLevel", &ChainAction::LookAtInterestLevel);
  fields.Add("WarpArrivedTarget", &ChainAction::WarpArrivedTarget);
  fields.Add("ArrivedAnimTrigger", &ChainAction::ArrivedAnimTrigger);
  fields.Add("MovingFacialAnimTrigger", &ChainAction::MovingFacialAnimTrigger);
  fields.Add("MoveDelayTime", &ChainAction::MoveDelayTime);
  fields.Add("WaitActionTime", &ChainAction::WaitActionTime)
      .Note("above 0, she waits so long in place of a motion");
  fields.Add("ExpireConditionType", &ChainAction::ExpireConditionType);
  fields.Add("ExpireConditionParam", &ChainAction::ExpireConditionParam)
      .Note("seconds, or the name of a global bool");
  fields.Add("NotMoveOnDisapplyRootMotion", &ChainAction::NotMoveOnDisapplyRootMotion);
  fields.Add("AllowShortLocomotion", &ChainAction::AllowShortLocomotion);
  fields.Add("VoiceDelayTime", &ChainAction::VoiceDelayTime);
  fields.Add("VoiceId", &ChainAction::VoiceId);
  fields.Add("VoicePlayList", &ChainAction::VoicePlayList).Note("wins over VoiceId");
}

// Leaves OwnerName, Priority and CanCancel alone; the caller fills them in, because they belong to
// the whole request and not to one step.
void ChainAction::ApplyToCommand(PartnerCommandGeneric& command) const {
  command.Name = ActionName;

  command.MoveTarget = MoveTarget.Value();
  // Both targets are handed over as they are, and nothing here chooses between them. Turning and
  // looking below follow the same pattern.
  command.ExtraMoveTarget = ExtraMoveTarget;
  // With MoveTargetConditionVar unset, the plain field decides, which is Normal unless content
  // changes it.
  command.MoveTargetCondition = MoveTargetConditionVar.ValueOr(MoveTargetCondition);
  command.MoveDelayTime = MoveDelayTime.Value();
  command.GoalRadius = GoalRadius;
  command.IsHighPrecisionMode = IsHighPrecisionMode;
  command.FixPosOnGoalTurnMin = FixPosOnGoalTurnMin;
  command.FixPosOnGoalTurnMax = FixPosOnGoalTurnMax;
  command.WarpArrivedTarget = WarpArrivedTarget;
  command.NotMoveOnDisapplyRootMotion = NotMoveOnDisapplyRootMotion;
  command.AllowShortLocomotion = AllowShortLocomotion;

  command.TurnType = TurnType;
  command.TurnTarget = TurnTarget.Value();
  command.ExtraTurnTarget = ExtraTurnTarget;

  command.LookType = LookType;
  command.LookTarget = LookTarget.Value();
  command.ExtraLookTarget = ExtraLookTarget;
  command.LookAtOffset = LookAtOffset.Value();
  command.LookAtRequestType = LookAtRequestType;
  command.LookAtInterestLevel = LookAtInterestLevel.Value();

  command.AnimationTrigger = ArrivedAnimTrigger.Value();
  command.FacialAnimationTrigger = MovingFacialAnimTrigger.Value();
  // A WaitActionTime of 2.5 gives Wait with a WaitTime of 2.5. At 0 or below the type is Animation
  // and WaitTime is not touched. The trigger above is copied in both cases, so it is ActionType
  // that tells which one counts.
  if (WaitActionTime > 0) {
    command.ActionType = PartnerCommandGeneric::ArrivedActionType::Wait;
    command.WaitTime = WaitActionTime;
  } else {
    command.ActionType = PartnerCommandGeneric::ArrivedActionType::Animation;
  }
  // The parameter goes along as text, because only the type tells whether it is a number of
  // seconds or a variable's name. The data is filled in even when content leaves both at their
  // defaults.
  command.ExpireConditionData.emplace(ExpireConditionType, ExpireConditionParam);
  command.VoicePlayListSO = ChooseVoice(VoicePlayList, VoiceId, VoiceDelayTime);
}

}  // namespace game

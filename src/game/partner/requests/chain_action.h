/*
 * Holds the settings of one step as plain data, with no state of a running request, so one
 * ChainAction can fill any number of commands. Members of the engine's Fsm types are read when
 * ApplyToCommand runs; the others are fixed values.
 */
#pragma once

#include <string>

#include "engine/fsm/fsm_field.h"
#include "game/frame/voice/voice_play_list_so.h"
#include "game/partner/commands/partner_command_generic.h"

namespace game {

/// A PartnerCommandGeneric as a level writes it down.
struct ChainAction {
  static void Describe(engine::Fields<ChainAction>& fields);

  void ApplyToCommand(PartnerCommandGeneric& command) const;

  std::string ActionName;

  engine::FsmObject MoveTarget;
  ReferenceResolver::Type ExtraMoveTarget{};
  // The member bears the name of its type and hides it within the struct, hence the game:: in
  // front of the type here, in the next line and at LookAtRequestType.
  game::MoveTargetCondition MoveTargetCondition = game::MoveTargetCondition::Normal;
  engine::FsmEnum<game::MoveTargetCondition> MoveTargetConditionVar;
  float GoalRadius = 0;
  bool IsHighPrecisionMode = false;
  float FixPosOnGoalTurnMin = 0;
  float FixPosOnGoalTurnMax = 0;

  PartnerCommandGeneric::ActionTurnType TurnType{};
  engine::FsmObject TurnTarget;
  ReferenceResolver::Type ExtraTurnTarget{};

  PartnerCommandGeneric::ActionLookType LookType{};
  engine::FsmObject LookTarget;
  ReferenceResolver::Type ExtraLookTarget{};
  engine::FsmVector3 LookAtOffset;
  game::LookAtRequestType LookAtRequestType{};
  engine::FsmInt LookAtInterestLevel;

  bool WarpArrivedTarget = false;
  engine::FsmString ArrivedAnimTrigger;
  engine::FsmString MovingFacialAnimTrigger;
  engine::FsmFloat MoveDelayTime;
  // Left at 0, the step plays its motion on arrival.
  float WaitActionTime = 0;
  PartnerCommand::ExpireConditionType ExpireConditionType{};
  std::string ExpireConditionParam;
  bool NotMoveOnDisapplyRootMotion = false;
  bool AllowShortLocomotion = false;

  engine::FsmFloat VoiceDelayTime;
  engine::FsmString VoiceId;
  engine::FsmAsset<VoicePlayListSO> VoicePlayList;
};

}  // namespace game

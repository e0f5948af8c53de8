#pragma once

#include "game/body/locomotion/move_setting_so.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/partner/commands/partner_command.h"
#include "game/partner/gaze/look_at_request.h"

namespace game {

/// Walk somewhere, turn, and then play a motion or wait, looking at something meanwhile. Every step is
/// optional. An "extra" target is the character to use where the object is not given.
class PartnerCommandGeneric : public PartnerCommand {
 public:
  enum class ActionTurnType {
    None,
    Target,                  ///< She faces it.
    LocatorFit,              ///< She faces the way that it does.
    BetweenPlayerAndObject,  ///< She faces the player, half turned to it.
  };
  enum class ActionLookType { None, Object };
  enum class ArrivedActionType { Animation, Wait };

  static constexpr std::string_view GenericActionEventName = "ACTION_GENERIC";

  explicit PartnerCommandGeneric(std::string_view ev = GenericActionEventName) : PartnerCommand(ev) {}

  game::MoveTargetCondition MoveTargetCondition{};
  Ref<Object> MoveTarget;
  ReferenceResolver::Type ExtraMoveTarget{};
  // See LocomotionSimpleAgent::NavigationRequest.
  float GoalRadius = 0;
  bool IsHighPrecisionMode = false;
  float FixPosOnGoalTurnMin = 0;
  float FixPosOnGoalTurnMax = 0;

  ActionTurnType TurnType = ActionTurnType::None;
  Ref<Object> TurnTarget;
  ReferenceResolver::Type ExtraTurnTarget{};

  ActionLookType LookType = ActionLookType::None;
  Ref<Object> LookTarget;
  ReferenceResolver::Type ExtraLookTarget{};
  Vector3 LookAtOffset;
  game::LookAtRequestType LookAtRequestType{};
  int32_t LookAtInterestLevel = 0;

  ArrivedActionType ActionType = ArrivedActionType::Animation;
  std::string AnimationTrigger;        ///< Fired on arrival.
  std::string FacialAnimationTrigger;  ///< Fired at the start; the face relaxes on arrival.
  float WaitTime = 0;
  bool WarpArrivedTarget = false;  ///< Puts her exactly on the move target when she arrives.
  bool NotMoveOnDisapplyRootMotion = false;
  bool AllowShortLocomotion = false;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/partner/commands/partner_command.h"
#include "game/player/gestures/player_head_gesture.h"

namespace game {

/// Point at something, ask the player about it, and wait for a nod or a shake of the head.
class PartnerCommandDialog : public PartnerCommand {
 public:
  enum class FailureReason { None, Cancelled, Timeout };

  static constexpr std::string_view DialogActionEventName = "ACTION_DIALOG";
  /// As AnimStateTagHash: she needs no pose before she takes an answer.
  static constexpr int32_t AnyStateTag = -1;

  explicit PartnerCommandDialog(std::string_view ev = DialogActionEventName) : PartnerCommand(ev) {}

  void RequestCancel() { IsRequestCancel = true; }

  std::string AnimationTrigger;  ///< Starts the pose.
  int32_t AnimStateTagHash = 0;  ///< Of the state in which she has reached it.
  float TimeoutSec = 0;          ///< 0 or less for no limit.
  bool IsRequestCancel = false;
  Side AimHand = Side::Left;
  Ref<Object> AimTarget;
  std::shared_ptr<const game::VoicePlayListSO> YesVoicePlayListSO, NoVoicePlayListSO, CancelVoicePlayListSO;
  PlayerHeadGesture::Result GestureResult = PlayerHeadGesture::Result::None;  ///< Written on success.
  FailureReason Reason = FailureReason::None;
  /// When there is a list, even an empty one, other answers are ignored.
  std::optional<std::vector<PlayerHeadGesture::Result>> ValidGestures;
};

}  // namespace game

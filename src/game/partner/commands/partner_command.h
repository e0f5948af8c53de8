#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/prelude.h"

namespace game {

class VoicePlayListSO;

/// One thing that the partner is asked to do. Its requester fills it in, pushes it to the PartnerAI and polls
/// it. It ends at most once: one that is dropped, by a reset or behind a failure, never ends.
class PartnerCommand {
 public:
  enum class CommandStateFlags : int32_t { None = 0, Ended = 1, Succeeded = 2 };
  enum class DefaultActionPriority : int32_t { Reaction = 10, Action = 40, Must = 100 };
  enum class ExpireConditionType { None, Time, GlobalVariable, CheckFunction };
  enum class Side { Left, Right };

  /// When a command gives up waiting for its chain to start.
  struct ExpireCondition {
    using CheckFunction = std::function<bool()>;

    ExpireCondition(PartnerCommand::ExpireConditionType type, std::string param)
        : ExpireConditionType(type), ExpireConditionParam(std::move(param)) {}
    explicit ExpireCondition(CheckFunction function)
        : ExpireConditionType(PartnerCommand::ExpireConditionType::CheckFunction),
          ExpireCheckFunction(std::move(function)) {}

    PartnerCommand::ExpireConditionType ExpireConditionType;
    std::string ExpireConditionParam;  ///< Seconds, or the name of a global bool.
    CheckFunction ExpireCheckFunction;
  };

  virtual ~PartnerCommand() = default;

  void EndCommand(bool is_succeeded);
  bool IsEnded() const;
  bool IsSucceeded() const;
  /// A condition that cannot be read never holds.
  bool IsExpired() const;
  void UpdateElapsedTime() { ElapsedTime += Time::Delta(); }

  std::string OwnerName;  ///< Who asked; only a label.
  std::string Name;
  int32_t Priority = 0;
  float MoveDelayTime = 0;  ///< Seconds from the start of a generic command to its first step.
  bool CanCancel = false;   ///< Whether a waiting chain may cut a generic command short.
  std::optional<ExpireCondition> ExpireConditionData;
  float ElapsedTime = 0;  ///< Seconds spent in a waiting chain.
  CommandStateFlags CommandStateFlag = CommandStateFlags::None;
  std::string Event;  ///< What the partner's action state machine is sent to start it.
  engine::Callback<bool> OnEnd;
  std::shared_ptr<const game::VoicePlayListSO> VoicePlayListSO;  ///< Said as it starts.

 protected:
  explicit PartnerCommand(std::string_view ev) : Event(ev) {}
};

constexpr PartnerCommand::CommandStateFlags& operator|=(PartnerCommand::CommandStateFlags& flags,
                                                        PartnerCommand::CommandStateFlags flag) {
  return flags = PartnerCommand::CommandStateFlags{static_cast<int32_t>(flags) | static_cast<int32_t>(flag)};
}
constexpr bool HasFlag(PartnerCommand::CommandStateFlags flags, PartnerCommand::CommandStateFlags flag) {
  return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace game

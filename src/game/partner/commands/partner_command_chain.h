#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/partner/commands/partner_command.h"

namespace engine {
class LevelFsm;
}

namespace game {

/// Commands that run one after the other, for as long as each succeeds. Only the PartnerAI changes a chain;
/// requesters poll it.
class PartnerCommandChain {
 public:
  using Command = std::shared_ptr<PartnerCommand>;

  static std::shared_ptr<PartnerCommandChain> CreateFromCommand(std::string_view name, Command cmd);

  /// A command failed, or the chain was cancelled. A chain that succeeded is not "ended".
  bool IsEnded() const { return HasFlag(CommandStateFlag, PartnerCommand::CommandStateFlags::Ended); }
  bool IsSucceeded() const { return HasFlag(CommandStateFlag, PartnerCommand::CommandStateFlags::Succeeded); }
  /// It has ended, or expiry has emptied it, which leaves no flag: nothing in it will ever run.
  bool HasFailed() const { return IsEnded() || (!IsSucceeded() && !CurrentCommand && Commands.empty()); }
  std::optional<std::string> FirstCommandName() const;

  /// Starts the next command. False when there is none to start.
  bool Execute(engine::LevelFsm& action_fsm);
  /// False, with an error, when that is not the current command.
  bool FinishAction(const Command& command, bool is_succeeded);
  /// Only the first command is told of its failure.
  void CancelChain();
  /// Ages the waiting commands, and fails those that have expired.
  void Update();
  /// Lets go of its commands without ending them.
  void Destroy();

  std::string Name;               ///< Empty for a chain that nothing may join.
  int32_t Priority = 0;           ///< That of its first command.
  std::vector<Command> Commands;  ///< Not started yet.
  Command CurrentCommand;
  PartnerCommand::CommandStateFlags CommandStateFlag = PartnerCommand::CommandStateFlags::None;
  bool RequestAbort = false;  ///< The PartnerAI was disabled while this ran.

 private:
  std::vector<Command> RemoveCommands_;  // empty between updates
};

}  // namespace game

/*
 * Runs the commands of one chain in order. Execute moves the first waiting command into
 * CurrentCommand and sends its event, and FinishAction must follow for that command before the
 * next can start. A failure ends the chain, leaving the remaining commands unrun. Update and
 * CancelChain end waiting commands as failed, through the same EndCommand callback.
 */
#include "game/partner/commands/partner_command_chain.h"

#include "engine/fsm/level_fsm.h"
#include "game/partner/partner.h"

namespace game {
namespace {

using Flags = PartnerCommand::CommandStateFlags;

std::string NameOf(const PartnerCommandChain::Command& command) { return command ? command->Name : "(null)"; }

}  // namespace

std::shared_ptr<PartnerCommandChain> PartnerCommandChain::CreateFromCommand(std::string_view name,
                                                                            Command cmd) {
  auto chain = std::make_shared<PartnerCommandChain>();
  chain->Name = name;
  chain->Priority = cmd->Priority;
  chain->Commands.push_back(std::move(cmd));
  return chain;
}

std::optional<std::string> PartnerCommandChain::FirstCommandName() const {
  // The running command has already left Commands, whose front would be the one after it.
  if (CurrentCommand) return CurrentCommand->Name;
  if (!Commands.empty()) return Commands.front()->Name;
  return std::nullopt;
}

bool PartnerCommandChain::Execute(engine::LevelFsm& action_fsm) {
  const Logger logger = Partner::LoggerOrDefault();
  if (CurrentCommand) {
    LoggerExtension::LogError(logger, "実行中のコマンドがある: " + CurrentCommand->Name);
    // True although nothing was started, so that the caller keeps this chain instead of moving on
    // to another.
    return true;
  }
  if (Commands.empty() || IsEnded()) return false;

  // Taken off the list before the event is sent, because the action may finish inside SendEvent
  // and FinishAction compares against CurrentCommand.
  CurrentCommand = Commands.front();
  Commands.erase(Commands.begin());
  logger.Write(engine::LogType::Info, "{0} 実行 {1}-{2}", Time::FrameCount(), Name, CurrentCommand->Name);
  action_fsm.SendEvent(CurrentCommand->Event);
  return true;
}

bool PartnerCommandChain::FinishAction(const Command& command, bool is_succeeded) {
  // The null test matters while nothing runs, when a null command would equal CurrentCommand.
  if (!command || command != CurrentCommand) {
    LoggerExtension::LogError(Partner::LoggerOrDefault(),
                              "違うコマンドを終了しようとしている: 中止コマンド=" + NameOf(command) +
                                  " 実行中コマンド=" + NameOf(CurrentCommand));
    return false;
  }
  // The callback runs before Commands is checked, so a command it appends to this chain still
  // follows a success.
  command->EndCommand(is_succeeded);
  CurrentCommand = nullptr;
  if (!is_succeeded) {
    CommandStateFlag |= Flags::Ended;
  } else if (Commands.empty()) {
    CommandStateFlag |= Flags::Succeeded;
  }
  return true;
}

void PartnerCommandChain::CancelChain() {
  if (CurrentCommand) {
    FinishAction(CurrentCommand, false);
  } else if (!Commands.empty()) {
    // The list is emptied before the callback runs. With A, B and C waiting, A alone is told of
    // the failure; B and C are dropped silently.
    std::exchange(Commands, {}).front()->EndCommand(false);
  }
  CommandStateFlag |= Flags::Ended;
}

void PartnerCommandChain::Update() {
  for (const Command& command : Commands) {
    command->UpdateElapsedTime();
    if (command->IsExpired()) RemoveCommands_.push_back(command);
  }
  // One command's callback may cancel this chain, and so take the others with it.
  for (const Command& command : RemoveCommands_) {
    // Ends a command only if it was still in the list. One listed twice loses both entries at the
    // first erase, and so ends once.
    if (std::erase(Commands, command) > 0) command->EndCommand(false);
  }
  RemoveCommands_.clear();
}

// Lets go of the commands without ending them, so no callback runs during teardown.
void PartnerCommandChain::Destroy() {
  Commands.clear();
  CurrentCommand = nullptr;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/priority_queue.h"
#include "game/frame/util/logger.h"
#include "game/partner/commands/partner_command_chain.h"

namespace game {

/// Higher priorities leave the queue first.
struct CommandComparer {
  static int Compare(float x, float y) { return x > y ? -1 : x < y ? 1 : 0; }
};

/// Decides which of the things that the partner is asked to do she does next. It runs one chain at a time, by
/// sending each command's event to her action state machine, and lets very few wait.
class PartnerAI : public engine::Component {
 public:
  using Chain = std::shared_ptr<PartnerCommandChain>;
  using Command = PartnerCommandChain::Command;

  /// How many chains may wait behind the running one.
  static constexpr size_t MaxReservedCommands = 1;
  static constexpr std::string_view ForcedNewChainName;

  static void Describe(engine::Fields<PartnerAI>& fields);

  /// Appends to the running or waiting chain of that name, or queues a new one. Answers the chain that holds
  /// the commands, which may have been cancelled for want of room; null when refused or given no command.
  Chain PushChain(std::string_view chain_name, const std::vector<Command>& commands);
  /// For the executing action. Whatever is next starts inside the call.
  void FinishAction(const Command& command, bool is_succeeded);
  /// Whether the running command should give way, if it can.
  bool RequestAbort() const;
  /// Drops every chain and stops the executing action. No command is ended.
  void Reset();

  bool IsIdle() const { return IsEnabled() && !CurrentChain_; }
  const Chain& CurrentChain() const { return CurrentChain_; }
  /// "Chain-Command"; empty while nothing runs.
  std::string GetCurrentCommandName() const;
  bool AcceptCommandOnDisable() const { return AcceptCommandOnDisable_; }
  void SetAcceptCommandOnDisable(bool accept) { AcceptCommandOnDisable_ = accept; }
  void SetLogger(const Logger& logger) { Logger_ = logger; }

 private:
  using Queue = engine::PriorityQueue<Chain, CommandComparer>;

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Chain FindChain(std::string_view name) const;
  void PushChain(const Chain& command_chain);
  void ExecuteNextAction();
  bool Execute(Chain chain);

  Ref<engine::LevelFsm> ActionFSM_;
  bool AcceptCommandOnDisable_ = true;
  Logger Logger_;

  Queue CommandQueue_;
  std::vector<Chain> CacheList_;  // the queue as an update found it: a command's callback may push
  Chain CurrentChain_;            // never in the queue
};

}  // namespace game

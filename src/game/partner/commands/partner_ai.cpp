/*
 * Queues named chains of commands and runs one at a time. A push only queues or appends; a chain
 * starts from OnUpdate when none is running, or from FinishAction when the running action reports
 * its end. That report first continues the same chain and turns to the queue only when the chain
 * has nothing left to run or has failed. Command callbacks run inside these calls and may push
 * again, so the code works on copies where they could change what it holds.
 */
#include "game/partner/commands/partner_ai.h"

#include <algorithm>

#include "engine/fsm/level_fsm.h"

namespace game {

void PartnerAI::Describe(engine::Fields<PartnerAI>& fields) {
  fields.Add("_ActionFSM", &PartnerAI::ActionFSM_).Required();
  fields.Add("_AcceptCommandOnDisable", &PartnerAI::AcceptCommandOnDisable_);
}

PartnerAI::Chain PartnerAI::PushChain(std::string_view chain_name, const std::vector<Command>& commands) {
  if (commands.empty() || (!IsEnabled() && !AcceptCommandOnDisable_)) return nullptr;

  const Chain joined = FindChain(chain_name);
  Logger_.Write(engine::LogType::Info,
                !joined                   ? "{0} アクション予約 {1} (優先度: {2}) => 新規チェーン作成"
                : joined == CurrentChain_ ? "{0} アクション予約 {1} (優先度: {2}) => 実行中のチェーンに追加"
                                          : "{0} アクション予約 {1} (優先度: {2}) => チェーンに追加",
                Time::FrameCount(), chain_name, commands.front()->Priority);
  for (const Command& command : commands)
    Logger_.Write(engine::LogType::Info, "\tコマンド: {0}", command->Name);

  if (joined) {
    // The chain keeps the priority of its first command: appending a command of 100 to a chain of
    // 40 leaves it at 40.
    joined->Commands.insert(joined->Commands.end(), commands.begin(), commands.end());
    return joined;
  }
  Chain chain = PartnerCommandChain::CreateFromCommand(chain_name, commands.front());
  // The chain must be complete before it is pushed, since the push may cancel it at once.
  chain->Commands.insert(chain->Commands.end(), commands.begin() + 1, commands.end());
  PushChain(chain);
  return chain;
}

// The running chain is checked apart because it has left the queue. ForcedNewChainName matches no
// chain, so each push under it makes a new one.
PartnerAI::Chain PartnerAI::FindChain(std::string_view name) const {
  if (name == ForcedNewChainName) return nullptr;
  if (CurrentChain_ && CurrentChain_->Name == name) return CurrentChain_;
  for (const Chain& chain : CommandQueue_.Items()) {
    if (chain->Name == name) return chain;
  }
  return nullptr;
}

// Room is for one chain while another runs and for two while she is idle. A disabled AI does not
// count as idle, so it keeps one.
void PartnerAI::PushChain(const Chain& command_chain) {
  CommandQueue_.Enqueue(command_chain, static_cast<float>(command_chain->Priority));
  // While she is idle the best chain is as good as running.
  const size_t keep = MaxReservedCommands + (IsIdle() ? 1 : 0);
  // They leave the queue first, since a cancelled command's callback may push again.
  for (const Chain& surplus : CommandQueue_.Trim(keep)) surplus->CancelChain();
}

void PartnerAI::OnUpdate() {
  // Only waiting chains are updated, so the later commands of the running chain do not age. Expiry
  // comes before the start below: a command that runs out in this update is not started by it.
  std::ranges::copy(CommandQueue_.Items(), std::back_inserter(CacheList_));
  for (const Chain& chain : CacheList_) {
    chain->Update();
    if (chain->Commands.empty()) CommandQueue_.Remove(chain);
  }
  CacheList_.clear();
  if (!CurrentChain_) ExecuteNextAction();
}

void PartnerAI::ExecuteNextAction() {
  if (CurrentChain_ && Execute(CurrentChain_)) return;
  CurrentChain_ = CommandQueue_.IsEmpty() ? nullptr : CommandQueue_.Dequeue();
  if (CurrentChain_) Execute(CurrentChain_);
}

/// By value: the action that starts may end the chain inside the call.
bool PartnerAI::Execute(Chain chain) { return chain->Execute(*ActionFSM_); }

void PartnerAI::FinishAction(const Command& command, bool is_succeeded) {
  // The copy keeps the chain alive if the command's callback calls Reset, which clears
  // CurrentChain_.
  const Chain chain = CurrentChain_;
  if (!chain) return LoggerExtension::LogError(Logger_, "実行中のコマンドチェーンがない");
  if (chain->FinishAction(command, is_succeeded)) ExecuteNextAction();
}

bool PartnerAI::RequestAbort() const {
  if (!CurrentChain_) return false;
  // A tie is enough: with 40 running, a waiting 40 asks it to give way, but a waiting 10 does not.
  return CurrentChain_->RequestAbort ||
         (!CommandQueue_.IsEmpty() && CommandQueue_.Peek()->Priority >= CurrentChain_->Priority);
}

void PartnerAI::Reset() {
  // Cleared before the state change, so that an action reporting its end as it is left finds no
  // chain and starts nothing.
  CurrentChain_ = nullptr;
  CommandQueue_.Clear();
  if (ActionFSM_) ActionFSM_->SetState("Idle");
}

std::string PartnerAI::GetCurrentCommandName() const {
  return CurrentChain_ ? engine::Format("{0}-{1}", CurrentChain_->Name, CurrentChain_->FirstCommandName())
                       : "";
}

void PartnerAI::OnDisable() {
  // Ends nothing by itself: the running action learns of it by polling RequestAbort().
  if (CurrentChain_) CurrentChain_->RequestAbort = true;
}

void PartnerAI::OnDestroy() {
  for (const Chain& chain : CommandQueue_.Items()) chain->Destroy();
}

}  // namespace game

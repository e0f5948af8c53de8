// The actions with which a level sends the partner somewhere and has her do something there.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/fsm/fsm_action.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/requests/chain_action.h"

namespace game {

/// Pushes generic commands, and may wait for them. Success sends an event and does not finish the action; any
/// failure takes the machine back to its checkpoint.
class PartnerRequest : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<PartnerRequest>& fields);

 protected:
  virtual std::string ChainName() const = 0;
  virtual std::span<const ChainAction> Actions() const = 0;

  bool WaitAction_ = false;  ///< For the first command alone, whatever becomes of the rest of its chain.

 private:
  void OnEnter() override;
  void OnUpdate() override;

  void Push();
  void Poll();

  engine::FsmInt Priority_ = 0;
  bool CanCancel_ = true;
  float DelayTime_ = 0;
  bool WaitChain_ = false;
  engine::FsmEvent SucceededEvent_;

  float ElapsedTime_ = 0;
  std::vector<PartnerAI::Command> Commands_;
  bool IsPushed_ = false;
  PartnerAI::Chain Chain_;  // null after a refused push
};

/// One command.
class RequestPartnerAction : public PartnerRequest {
 public:
  static void Describe(engine::Fields<RequestPartnerAction>& fields);

 private:
  std::string ChainName() const override { return ChainName_; }
  std::span<const ChainAction> Actions() const override { return {&Action_, 1}; }

  std::string ChainName_;
  ChainAction Action_;
};

/// Several commands, one after the other.
class RequestPartnerChainAction : public PartnerRequest {
 public:
  using ChainAction = game::ChainAction;

  static void Describe(engine::Fields<RequestPartnerChainAction>& fields);

 private:
  std::string ChainName() const override { return ChainName_.Value(); }
  std::span<const ChainAction> Actions() const override { return Actions_; }

  engine::FsmString ChainName_ = "";
  std::vector<ChainAction> Actions_;
};

}  // namespace game

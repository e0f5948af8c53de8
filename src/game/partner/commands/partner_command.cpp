/*
 * Keeps a command's end state and decides whether it has waited too long. The chain asks IsExpired
 * after adding the frame's time, and ends the command if so.
 */
#include "game/partner/commands/partner_command.h"

#include "engine/fsm/fsm_variables.h"
#include "game/partner/partner.h"

namespace game {

void PartnerCommand::EndCommand(bool is_succeeded) {
  // The flags are set before the callback, which can therefore already read IsEnded and
  // IsSucceeded.
  CommandStateFlag |= CommandStateFlags::Ended;
  if (is_succeeded) CommandStateFlag |= CommandStateFlags::Succeeded;
  OnEnd(is_succeeded);
}

bool PartnerCommand::IsEnded() const { return HasFlag(CommandStateFlag, CommandStateFlags::Ended); }

bool PartnerCommand::IsSucceeded() const { return HasFlag(CommandStateFlag, CommandStateFlags::Succeeded); }

bool PartnerCommand::IsExpired() const {
  if (!ExpireConditionData) return false;
  const auto& [type, param, check] = *ExpireConditionData;
  switch (type) {
    case ExpireConditionType::None: break;
    case ExpireConditionType::CheckFunction: return check && check();
    case ExpireConditionType::Time:
      // The limit itself still passes: "3" expires above 3 seconds, not at 3. Text that is no
      // number counts as infinity and never expires.
      return engine::Parse<float>(param).value_or(engine::Infinity) < ElapsedTime;
    case ExpireConditionType::GlobalVariable:
      if (const bool* const flag = engine::GlobalFsmVariables().Find<bool>(param)) return *flag;
      Partner::LoggerOrDefault().Write(engine::LogType::Warning,
                                       "グローバル変数[{0}]が見つからないため、[{1}]の有効期限は動作しません",
                                       param, Name);
      break;
  }
  return false;
}

}  // namespace game

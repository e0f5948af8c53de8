#pragma once

#include <optional>
#include <string>

#include "engine/scene/fields.h"

namespace game {

struct UserData;

/// One condition on the progress of the current save slot.
class GameProgressChecker {
 public:
  enum class ConditionType {
    None,             ///< Always met.
    Clear,            ///< The area `Param` has been cleared.
    NotClear,         ///< It has not.
    LoopCount,        ///< The loop count is `Param`.
    LoopCountMod2,    ///< Its remainder by 2 is `Param`.
    TERecentClear,    ///< The true end cleared last is `Param`; left out, that none has been cleared.
    TE03RecentClear,  ///< The same among the true ends with `UserData::TE03Prefix`.
  };

  static void Describe(engine::Fields<GameProgressChecker>& fields);

  bool HasCondition() const { return Type != ConditionType::None; }
  /// With no current slot it reads an empty record.
  bool CheckCondition() const;

  ConditionType Type = ConditionType::None;
  std::optional<std::string> Param;

 private:
  bool IsMetBy(const UserData& record) const;
  bool ParamEquals(int32_t number) const;

  mutable bool HasWarned_ = false;
};

}  // namespace game

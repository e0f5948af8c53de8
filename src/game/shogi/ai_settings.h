/*
 * Lets an opponent's AI settings be edited as rows of a table, in which the row's index is the
 * level that the presenter asks for.
 */
#pragma once

#include "game/frame/tables/so_list.h"
#include "game/shogi/rules/ai.h"

namespace game::DobutsuShogi {

struct AISettingsRow : AISetting {
  static void Describe(engine::Fields<AISettingsRow>& fields) {
    fields.Add("ThinkDepth", &AISetting::ThinkDepth);
    fields.Add("EvenPointPriorityType", &AISetting::EvenPointPriorityType);
    fields.Add("PruneLv", &AISetting::PruneLv);
  }
};

/// The opponents, by level.
class AISettings : public SOList<AISettingsRow> {
 public:
  using Data = AISettingsRow;
};

}  // namespace game::DobutsuShogi

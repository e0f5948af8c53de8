#pragma once

#include "game/frame/prelude.h"

namespace game {

/// Marks an exit in a room. The exit counts as open while its object is active.
class ExitInfo : public engine::Component {
 public:
  static void Describe(engine::Fields<ExitInfo>& fields) { fields.Add("_ExitNo", &ExitInfo::ExitNo_); }

  int32_t ExitNo() const { return ExitNo_; }

 private:
  int32_t ExitNo_ = -1;
};

}  // namespace game

#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "game/frame/registered.h"

namespace game {

/// What the lower folders ask of the partner's voice player, which implements this. The partner registers
/// hers.
class PartnerVoice : public Registered<PartnerVoice> {
 public:
  /// Cuts the line in progress. A negative volume means 1. `on_finished`, which may be null, runs exactly
  /// once: when the line ends or is cut, or in the next frame when it could not start.
  virtual void PlayVoice(std::string_view voice_id, float volume, engine::Callback<> on_finished) = 0;

 protected:
  ~PartnerVoice() = default;
};

}  // namespace game

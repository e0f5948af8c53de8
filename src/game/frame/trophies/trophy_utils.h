#pragma once

#include <span>

#include "engine/core/signal.h"
#include "game/frame/trophies/trophy_setting_so.h"

/// The calls to the achievements service.
namespace game::TrophyUtils {

/// Answers (whether the service could tell, whether the achievement is unlocked), usually in a later frame.
void IsTrophyUnlocked(const TrophySettingSO::Data& trophy, engine::Callback<bool, bool> on_result_ready);

/// Asks for the unlock, and does not wait for the answer.
void CompleteTrophy(const TrophySettingSO::Data& trophy);

// A console takes a screenshot ahead of the trophies that an event is about to complete.

/// The trophies that the event would complete, then those that would complete by counting them.
std::vector<TrophySettingSO::Data> GetObtainableTrophies(TrophyType type, const std::string& condition_id);
/// Does nothing on this platform.
inline void SetScreenshotForPS4(std::span<const int32_t> /*trophy_nos*/) {}

}  // namespace game::TrophyUtils

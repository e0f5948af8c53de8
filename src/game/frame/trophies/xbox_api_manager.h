#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"

/// A console's achievements service. It is not on this platform, so every request is refused.
namespace game::XboxApiManager {

/// (succeeded, message)
using ResultCallback = engine::Callback<bool, const std::string&>;

inline std::optional<std::string> XboxUserId() { return std::nullopt; }
inline std::optional<std::string> Gamertag() { return std::nullopt; }
inline std::optional<std::string> ServiceConfigurationId() { return std::nullopt; }
inline uint32_t TitleId() { return 0; }

/// Answers in a later frame. A call before that answer is ignored.
void SignIn(ResultCallback callback);
void GetAchievement(const std::string& achievement_id, const ResultCallback& callback);
void UpdateAchievement(const std::string& achievement_id, uint32_t percent_complete,
                       const ResultCallback& callback);

}  // namespace game::XboxApiManager

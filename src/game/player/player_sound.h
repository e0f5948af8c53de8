#pragma once

#include <string_view>

#include "game/frame/sound/sound_manager.h"

namespace game {

/// Plays a sound once at an object's pose; nothing without a sound service.
inline void PlaySoundAt(const Object& place, std::string_view id, float volume = 1) {
  if (SoundManager::IsExists())
    SoundManager::Instance()->Play3D(id, place.Position(), place.Rotation(), volume);
}

}  // namespace game

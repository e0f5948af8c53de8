#pragma once

#include <cstdint>
#include <span>

#include "engine/core/names.h"

namespace game::Const {

/// The mixer group that a sound plays into.
enum class SoundGroup : int32_t { BGM, SE, SystemSE, Voice, UniSE, UniVoice };

/// The user's three volume settings.
enum class SoundVolumeCategory : int32_t { BGM, SE, Voice };

/// How the partner's mouth moves while a line plays.
enum class SoundFunctionType : int32_t {
  None = 0,
  NoLipSync = 300,
  RandomLipSync = 301,
  RandomLipSyncSmall = 302,
  PhonemeLipSync = 303,
};

}  // namespace game::Const

/// These values lie outside the range in which names are found automatically.
template <>
inline std::span<const engine::Enumerator> engine::Enumerators<game::Const::SoundFunctionType>() {
  static constexpr Enumerator All[] = {{"None", 0},
                                       {"NoLipSync", 300},
                                       {"RandomLipSync", 301},
                                       {"RandomLipSyncSmall", 302},
                                       {"PhonemeLipSync", 303}};
  return All;
}

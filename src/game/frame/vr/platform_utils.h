#pragma once

#include <string>
#include <string_view>

#include "engine/assets/bundle.h"

/// Which machine the game was built for. The answers are those of the standalone headset.
namespace game::PlatformUtils {

inline constexpr std::string_view PlatformNameWindows = "Windows";
inline constexpr std::string_view PlatformNameWSA = "WindowsStoreApps";
inline constexpr std::string_view PlatformNamePS4 = "PS4";
inline constexpr std::string_view PlatformNameAndroid = "Android";

inline bool IsPS4() { return false; }
inline bool IsLowSpecPlatform() { return true; }

/// The folder of this platform's asset bundles, relative to a content root.
inline std::string GetStreamingAssetsPath() {
  return std::string(engine::StreamingAssetsPath) + "/" + std::string(PlatformNameAndroid);
}

}  // namespace game::PlatformUtils

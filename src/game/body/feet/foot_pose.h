#pragma once

#include <cstdint>

namespace game {

/// Which foot is in the air.
enum class FootPose : int32_t { None, LeftFootUp, RightFootUp };

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/assets/model.h"

namespace engine {

/// Turns a shape, one byte of coverage a texel, into one byte of signed distance a texel: 128 on the outline,
/// rising inwards, and 0 or 255 at `spread` texels from it. The result is larger by `spread` on every side.
ImageData ToDistanceField(const ImageData& coverage, int32_t spread);

}  // namespace engine

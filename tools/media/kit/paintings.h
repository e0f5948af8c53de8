#pragma once

#include "media/kit/canvas.h"

namespace media {

/// Hills and a cottage under an evening sun, four units wide for three high.
Canvas PaintLandscape(int width);
/// A sailing boat by moonlight, of the same shape.
Canvas PaintSeascape(int width);

}  // namespace media

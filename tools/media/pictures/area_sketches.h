#pragma once

#include <string_view>

#include "media/kit/canvas.h"

namespace media {

/// Paints a small picture of the area with that id, four wide to three high. Any other id gives the picture
/// of an empty save slot.
void PaintAreaSketch(Canvas& canvas, std::string_view area, const Vector2& corner, float width);

}  // namespace media

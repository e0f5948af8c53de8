#pragma once

#include "media/kit/canvas.h"

namespace media {

enum class Animal { Lion, Elephant, Giraffe, Chick, Hen };

/// The side of a face's square, in pixels.
inline constexpr int FaceSize = 256;

/// Paints the animal, and an arrow for each step that it can take, into the square that begins `left` pixels
/// in. Forwards is up.
void PaintFace(Canvas& canvas, Animal animal, float left);

}  // namespace media

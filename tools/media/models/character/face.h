#pragma once

#include "media/kit/mesh_builder.h"
#include "media/models/character/rig.h"

namespace media {

inline constexpr Vector3 HeadCenter{0, 1.315f, 0};
inline constexpr float BrowX = 0.049f, BrowY = 1.333f;
inline constexpr float MouthY = 1.2375f, MouthCornerY = 1.241f, MouthHalfWidth = 0.0145f;

inline const Vector4 SkinColor = Rgb(0xF8C6AA);

/// The point of the skin that is seen at (x, y) from the front, moved forwards by `lift`.
Vector3 OnFace(float x, float y, float lift = 0);
/// The middle of an eyeball, with z pointing out through the middle of the eye.
Frame EyeSocket(Side side);

/// The head with its eyes, lids, brows, nose, ears and mouth.
void BuildFace(MeshBuilder& mesh);

}  // namespace media

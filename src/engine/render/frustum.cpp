/*
 * Builds view and projection matrices for GL's clip space, with depth from -1 to 1, and extracts
 * from their product the planes used for culling.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Lens Lens::Symmetric(float vertical_degrees, float aspect) {
  // Half the angle: 90 degrees give tan 45 = 1, and with an aspect of 2 the sides lie at -2 and 2.
  const float up = std::tan(vertical_degrees * DegToRad / 2);
  return {-up * aspect, up * aspect, -up, up};
}

// The vectors are columns. The 1 in the third copies z into w, so after the division z = near
// lands on -1 and z = far on 1.
Matrix4 Lens::Projection(float near, float far) const {
  const float width = Right - Left, height = Up - Down, depth = far - near;
  return {Vector4(2 / width, 0, 0, 0), Vector4(0, 2 / height, 0, 0),
          Vector4(-(Right + Left) / width, -(Up + Down) / height, (far + near) / depth, 1),
          Vector4(0, 0, -2 * far * near / depth, 0)};
}

Matrix4 OrthographicProjection(float half_size, float near, float far) {
  const float depth = far - near;
  return Trs({0, 0, -(far + near) / depth}, {}, {1 / half_size, 1 / half_size, 2 / depth});
}

Matrix4 ViewMatrix(const Pose& pose) {
  const Quaternion back = Inverse(pose.Rotation);
  return Trs(back * -pose.Position, back, Vector3(1));
}

Frustum::Frustum(const Matrix4& view_projection) {
  // GLM indexes columns, so transposing gives access to rows. A point is visible when -w <= x <=
  // w, which makes row 3 plus or minus row 0 the left and right planes; y and z work alike.
  const Matrix4 rows = glm::transpose(view_projection);
  for (int axis = 0; axis < 3; ++axis) {
    Planes_[2 * axis] = rows[3] + rows[axis];
    Planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Intersects(const Bounds& bounds) const {
  return std::ranges::all_of(Planes_, [&](const Vector4& plane) {
    const Vector3 normal(plane);
    // Tests the corner farthest along the normal. Only the sign counts, so the planes need no
    // normalising.
    return Dot(normal, bounds.Center) + plane.w + Dot(glm::abs(normal), bounds.Extents) >= 0;
  });
}

}  // namespace engine

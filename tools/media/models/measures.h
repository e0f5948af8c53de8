// The sizes on which the props and the motions that use them must agree. A `Distance` is how far in
// front of the character the prop stands.
#pragma once

#include "media/kit/geometry.h"

namespace media {

inline constexpr float TableHeight = 0.72f;

struct Lever {
  static constexpr float Distance = 0.45f;
  static constexpr float PivotHeight = 0.7f;
  static constexpr float Length = 0.3f;
  static constexpr float Throw = 30;  ///< Degrees to either side of upright.
};

struct CarriedBox {
  static constexpr float Distance = 0.4f;
  static constexpr float Size = 0.2f;
};

struct Wheelchair {
  static constexpr Vector3 Handle{0.2f, 0.92f, -0.44f};
  static constexpr float PusherDistance = 0.82f;
};

/// Where a piece stands, relative to the character who moves it, by blend position (counted from 1).
struct ShogiTable {
  static Vector3 Cell(int x, int y) {
    return At(0.1f * static_cast<float>(x - 2), 0.2f + 0.1f * static_cast<float>(y));
  }
  static Vector3 Player1Slot(int x, int y) {
    return At(-0.56f + 0.085f * static_cast<float>(x), 0.43f + 0.085f * static_cast<float>(y));
  }
  static Vector3 Player2Slot(int x, int y) {
    return At(0.135f + 0.085f * static_cast<float>(x), 0.215f + 0.085f * static_cast<float>(y));
  }

 private:
  static Vector3 At(float x, float z) { return {x, TableHeight + 0.02f, z}; }
};

}  // namespace media

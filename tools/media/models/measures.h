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
  static constexpr float Distance = 0.45f;  ///< To the middle of the board.
  static constexpr float Edge = 0.2f;
  static constexpr Vector3 BoxKnob{0.3f, 0.655f, 0.19f};
  static constexpr float BoxTravel = 0.12f;
  static constexpr Vector3 Brush{0.37f, TableHeight + 0.02f, 0.6f};

  static constexpr Vector3 Cell(int x, int y) {
    return At(0.1f * static_cast<float>(x - 2), 0.2f + 0.1f * static_cast<float>(y));
  }
  /// On her side too: nearer to the player, the switch would hide it.
  static Vector3 Player1Slot(int x, int y) {
    return At(-0.56f + 0.085f * static_cast<float>(x), 0.47f - 0.085f * static_cast<float>(y));
  }
  static Vector3 Player2Slot(int x, int y) {
    return At(0.135f + 0.085f * static_cast<float>(x), 0.215f + 0.085f * static_cast<float>(y));
  }

 private:
  static constexpr Vector3 At(float x, float z) { return {x, TableHeight + 0.02f, z}; }
};

}  // namespace media

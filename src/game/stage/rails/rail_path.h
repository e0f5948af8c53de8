#pragma once

#include <vector>

#include "game/stage/rails/connectable_object.h"

namespace game {

/// Flattens a track, as its switch points stand, into a list of points.
class RailPath : public engine::Component {
 public:
  struct Point {
    Vector3 Position;  ///< In the world.
    Vector3 ToNextPoint;
    float DistanceToNextPoint = 0;  ///< 0 at the end, and before a jump.
    bool WarpOut = false;           ///< The train jumps to this point.
  };

  /// Where the walk along a closed track is given up. A piece may rightly be passed more than once.
  static constexpr int32_t MostPieces = 10'000;

  static void Describe(engine::Fields<RailPath>& fields);

  /// Flips every toggling switch point that the path passes.
  std::vector<Point> CreatePath() const;
  /// Appends the positions of `first` and of all that follows it.
  std::vector<Point> ConnectRail(std::vector<Point> points, ConnectableObject& first) const;

 private:
  Ref<ConnectableObject> StartRail_;
};

}  // namespace game

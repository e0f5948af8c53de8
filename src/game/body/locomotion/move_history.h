#pragma once

#include <array>
#include <optional>

#include "game/frame/prelude.h"

namespace game {

/// The last few velocities of one walk, to tell when it has come to a halt.
class MoveHistory {
 public:
  static constexpr size_t MoveHistorySampleCountShort = 2;
  static constexpr size_t MoveHistorySampleCountLong = 10;

  /// Adds a sample and gives the mean; none while the ring is still filling.
  std::optional<Vector3> Push(Vector3 velocity);
  size_t SampleCount() const { return MoveHistorySampleCount_; }

 private:
  void Shrink();

  std::array<Vector3, MoveHistorySampleCountLong> VelocityHistorySamples_;
  size_t Held_ = 0;
  size_t MoveHistorySampleCount_ = MoveHistorySampleCountLong;
  size_t MoveHistoryIndex_ = 0;  // the next slot
  Vector3 SumVelocityHistory_;
};

}  // namespace game

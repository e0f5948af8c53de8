/*
 * Keeps the latest velocities in a ring with a running sum, so that a push costs one subtraction
 * and one addition. Once more than two are held, a fast sample cuts the ring to its two newest,
 * and from then on each push gives a mean.
 */
#include "game/body/locomotion/move_history.h"

namespace game {
namespace {

constexpr float FastSpeedSqr = 0.5f;

}  // namespace

std::optional<Vector3> MoveHistory::Push(Vector3 velocity) {
  // Once she has walked fast, a halt is plain at once.
  if (engine::SqrLength(velocity) > FastSpeedSqr && Held_ > MoveHistorySampleCountShort) Shrink();

  const bool is_filling = Held_ < MoveHistorySampleCount_;
  SumVelocityHistory_ += velocity - std::exchange(VelocityHistorySamples_[MoveHistoryIndex_], velocity);
  MoveHistoryIndex_ = (MoveHistoryIndex_ + 1) % MoveHistorySampleCount_;
  if (!is_filling) return SumVelocityHistory_ / static_cast<float>(MoveHistorySampleCount_);
  ++Held_;
  return std::nullopt;
}

void MoveHistory::Shrink() {
  const auto newest = [this](size_t age) {
    // The count is added first because the index is unsigned and may be smaller than the age.
    return VelocityHistorySamples_[(MoveHistorySampleCount_ + MoveHistoryIndex_ - age) %
                                   MoveHistorySampleCount_];
  };
  VelocityHistorySamples_ = {newest(2), newest(1)};
  SumVelocityHistory_ = VelocityHistorySamples_[0] + VelocityHistorySamples_[1];
  Held_ = MoveHistorySampleCount_ = MoveHistorySampleCountShort;
  MoveHistoryIndex_ = 0;
}

}  // namespace game

/*
 * Walks a track from its start rail, gathers world positions piece by piece, then measures the way
 * from each point to the next. A piece after the first gets its Connect call before its points or
 * its successor are read, because a switch point makes its choice there.
 */
#include "game/stage/rails/rail_path.h"

#include <utility>

namespace game {

void RailPath::Describe(engine::Fields<RailPath>& fields) { fields.Add("_StartRail", &RailPath::StartRail_); }

std::vector<RailPath::Point> RailPath::CreatePath() const {
  if (!StartRail_) {
    Log::Warning("RailPath={0}：開始レールが設定されていません", Name());
    return {};
  }
  std::vector<Point> points = ConnectRail({}, *StartRail_);
  for (size_t i = 1; i < points.size(); ++i) {
    Point& before = points[i - 1];
    before.ToNextPoint = points[i].Position - before.Position;
    // A jump counts as no distance, so a train crosses it in no time.
    before.DistanceToNextPoint = points[i].WarpOut ? 0 : engine::Length(before.ToNextPoint);
  }
  return points;
}

std::vector<RailPath::Point> RailPath::ConnectRail(std::vector<Point> points,
                                                   ConnectableObject& first) const {
  ConnectableObject* piece = &first;
  for (int32_t count = 1;; ++count) {
    bool jumps = piece->WarpOut();
    for (const Vector3& position : piece->GetPoints(true)) {
      // The exchange clears the flag, so that only the first point of a piece can be jumped to.
      points.push_back({.Position = position, .WarpOut = std::exchange(jumps, false)});
    }

    ConnectableObject* const next = piece->ConnectOutObject().Get();
    if (!next) return points;
    if (count == MostPieces) {
      Log::Error("RailPath={0}: the track has not ended after {1} pieces", Name(), MostPieces);
      return points;
    }
    next->Connect(*piece);
    piece = next;
  }
}

}  // namespace game

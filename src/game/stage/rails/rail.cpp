/*
 * Turns three curves, one for each axis, into the points of a rail by sampling them at even steps
 * from 0 to 1.
 */
#include "game/stage/rails/rail.h"

#include "engine/animation/animation_clip.h"

namespace game {

void Rail::Describe(engine::Fields<Rail>& fields) {
  fields.Add("_PathX", &Rail::PathX_);
  fields.Add("_PathY", &Rail::PathY_);
  fields.Add("_PathZ", &Rail::PathZ_);
  fields.Add("_WarpOut", &Rail::WarpOut_).Note("the train jumps to its start");
  fields.Add("_PathSplitNum", &Rail::PathSplitNum_).Note("sample points, both ends included");
  fields.Add("_PathClip", &Rail::PathClip_).Note("for the author; the game does not read it");
  fields.Add("_ConnectOutRail", &Rail::ConnectOutObject_);
}

std::vector<Vector3> Rail::GetPoints(bool use_world_space) const {
  // Dividing by one less than the count puts the last sample at 1: five points give steps of 0.25.
  // A single point would divide by zero, so it takes step 0 and samples the start. A count of zero
  // or less returns no points.
  const float step = PathSplitNum_ > 1 ? 1 / static_cast<float>(PathSplitNum_ - 1) : 0;
  std::vector<Vector3> points;
  for (int32_t i = 0; i < PathSplitNum_; ++i) {
    const float t = step * static_cast<float>(i);
    const Vector3 local{PathX_.Evaluate(t), PathY_.Evaluate(t), PathZ_.Evaluate(t)};
    points.push_back(use_world_space ? Owner().TransformPoint(local) : local);
  }
  return points;
}

}  // namespace game

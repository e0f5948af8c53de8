/*
 * Builds the path once at the start, then turns the distance travelled into a place on it each
 * frame. The segment search resumes where it last stopped, so passed segments are not measured
 * again.
 */
#include "game/stage/rails/train.h"

namespace game {

void Train::Describe(engine::Fields<Train>& fields) {
  fields.Add("_Train", &Train::Train_).Note("the body that is moved");
  fields.Add("_RailPath", &Train::RailPath_);
  fields.Add("_Speed", &Train::Speed_).Note("metres a second");
}

void Train::OnStart() {
  if (RailPath_) {
    RailPoints_ = RailPath_->CreatePath();
  } else {
    Log::Warning("Train={0}：レールパスが設定されていません", Name());
  }
  if (!Train_) return Log::Error("Train={0}：対象の列車が指定されていません", Name());
  if (!RailPoints_.empty()) Train_->SetPosition(RailPoints_.front().Position);
}

void Train::OnUpdate() {
  if (!Train_ || RailPoints_.empty()) return;
  MovedDistance_ += Speed_ * Time::Delta();

  for (; LastCheckIndex_ < RailPoints_.size(); ++LastCheckIndex_) {
    const RailPath::Point& point = RailPoints_[LastCheckIndex_];
    const float length = point.DistanceToNextPoint;
    // Skipping zero lengths passes over jumps and avoids dividing by zero. With lengths 2, 0 and 4
    // and 3 moved, the third segment starts at 2 and the share is 0.25.
    if (length > 0 && LastCheckDistance_ + length > MovedDistance_) {
      const float share = (MovedDistance_ - LastCheckDistance_) / length;
      return Place(point.Position + point.ToNextPoint * share, point.ToNextPoint);
    }
    LastCheckDistance_ += length;
  }
  const size_t count = RailPoints_.size();
  // The last point has no way on, so the heading comes from the one before it.
  Place(RailPoints_.back().Position, count > 1 ? RailPoints_[count - 2].ToNextPoint : Vector3{});
}

void Train::Place(Vector3 position, Vector3 heading) {
  Train_->SetPosition(position);
  // A zero heading gives no direction, so the body keeps its rotation.
  if (!engine::IsZero(heading)) Train_->SetRotation(engine::LookRotation(heading));
}

}  // namespace game

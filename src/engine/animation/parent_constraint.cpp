/*
 * Every late update folds the poses asked for by the sources into a running weighted mean and
 * writes it as the object's world pose. With a weight below 1 the result is then drawn back
 * towards the local pose stored at creation.
 */
#include "engine/animation/parent_constraint.h"

namespace engine {

void ConstraintSource::Describe(Fields<ConstraintSource>& fields) {
  fields.Add("source", &ConstraintSource::Source).Required();
  fields.Add("weight", &ConstraintSource::Weight);
}

void ParentConstraint::Describe(Fields<ParentConstraint>& fields) {
  fields.Add("sources", &ParentConstraint::Sources_);
  fields.Add("weight", &ParentConstraint::Weight_).Range(0, 1);
  fields.Add("positionOffset", &ParentConstraint::PositionOffset_);
  fields.Add("rotationOffset", &ParentConstraint::RotationOffset_);
}

void ParentConstraint::OnCreate() { Rest_ = {Owner().LocalPosition(), Owner().LocalRotation()}; }

void ParentConstraint::OnLateUpdate() {
  Pose mean;
  float total = 0;
  for (const auto& [source, weight] : Sources_) {
    if (!source || weight <= 0) continue;
    total += weight;
    // Weights 1, 1 and 2 give factors 1, 1/2 and 1/2. The first factor is 1, so the default pose
    // in `mean` leaves no trace.
    mean.Position =
        Lerp(mean.Position, source->Position() + source->Rotation() * PositionOffset_, weight / total);
    mean.Rotation = Slerp(mean.Rotation, source->Rotation() * RotationOffset_, weight / total);
  }
  if (total == 0 || Weight_ <= 0) return;
  Object& object = Owner();
  object.SetPositionAndRotation(mean.Position, mean.Rotation);
  if (Weight_ >= 1) return;
  // Reading the local pose back after the world write expresses the mean relative to the parent,
  // as Rest_ is.
  object.SetLocalPosition(Lerp(Rest_.Position, object.LocalPosition(), Weight_));
  object.SetLocalRotation(Slerp(Rest_.Rotation, object.LocalRotation(), Weight_));
}

}  // namespace engine

/*
 * Copies the pose of the chosen source into its owner's local transform. Being enabled puts the
 * component on the headset's tracker list, and being disabled takes it off, so the list holds no
 * pointer to a disabled one.
 */
#include "engine/xr/tracked_pose.h"

#include "engine/xr/headset.h"

namespace engine {

void TrackedPose::Describe(Fields<TrackedPose>& fields) {
  fields.Add("source", &TrackedPose::Source_);
  fields.Shorthand("source");
}

void TrackedPose::Follow(const DeviceState& state) {
  const Pose& pose = Source_ == Source::Head       ? state.Head
                     : Source_ == Source::LeftHand ? state.LeftHand
                                                   : state.RightHand;
  Owner().SetLocalPosition(pose.Position);
  Owner().SetLocalRotation(pose.Rotation);
}

void TrackedPose::OnEnable() {
  Headset& headset = Global<Headset>();
  headset.Trackers_.emplace_back(this);
  // Applies the present state at once, so that the object does not keep an old pose until the next
  // update.
  Follow(headset.State());
}

void TrackedPose::OnDisable() { std::erase(Global<Headset>().Trackers_, this); }

}  // namespace engine

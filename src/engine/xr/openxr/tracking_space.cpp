/*
 * Builds reference spaces from an OpenXR session and finds poses relative to the seat space. The
 * seat starts at the runtime's local origin. Recentering replaces it with a space at a shifted
 * origin, so later lookups come out relative to the new seat, and `Origin_` keeps that shift for
 * the next recentering.
 */
#include "engine/xr/openxr/tracking_space.h"

namespace engine::openxr {
namespace {

Space MakeSpace(XrSession session, XrReferenceSpaceType type, const XrPosef& origin) {
  const XrReferenceSpaceCreateInfo info{.type = XR_TYPE_REFERENCE_SPACE_CREATE_INFO,
                                        .referenceSpaceType = type,
                                        .poseInReferenceSpace = origin};
  Space space;
  Check(xrCreateReferenceSpace(session, &info, space.Out()), "xrCreateReferenceSpace");
  return space;
}

}  // namespace

TrackingSpace::TrackingSpace(XrSession session)
    : Session_(session),
      Seat_(MakeSpace(session, XR_REFERENCE_SPACE_TYPE_LOCAL, IdentityPose)),
      Head_(MakeSpace(session, XR_REFERENCE_SPACE_TYPE_VIEW, IdentityPose)) {}

void TrackingSpace::Locate(XrSpace space, XrTime time, Pose& pose) const {
  XrSpaceLocation location{XR_TYPE_SPACE_LOCATION};
  const XrResult result = xrLocateSpace(space, Seat_, time, &location);
  if (result == XR_ERROR_TIME_INVALID)
    return;  // after a stall: further off than the runtime remembers or foresees
  Check(result, "xrLocateSpace");
  const Pose found = FromXr(location.pose);
  // Position and rotation are valid independently, so losing one must not overwrite its last good
  // value.
  if (location.locationFlags & XR_SPACE_LOCATION_POSITION_VALID_BIT) pose.Position = found.Position;
  if (location.locationFlags & XR_SPACE_LOCATION_ORIENTATION_VALID_BIT) pose.Rotation = found.Rotation;
}

void TrackingSpace::CenterOn(const Pose& head) {
  const Quaternion heading = LookRotation(Flat(head.Rotation * Axis::Forward));
  // `head` is relative to the present seat, but a space is created relative to the local one,
  // hence the composition: an unrotated origin at z 1 and a head at x 0.2 give (0.2, 0, 1).
  MoveOrigin({Origin_.Position + Origin_.Rotation * head.Position, Normalized(Origin_.Rotation * heading)});
}

void TrackingSpace::MoveOrigin(const Pose& origin) {
  Seat_ = MakeSpace(Session_, XR_REFERENCE_SPACE_TYPE_LOCAL, ToXr(origin));
  Origin_ = origin;
}

}  // namespace engine::openxr

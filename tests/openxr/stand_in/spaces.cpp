// Where the head, the eyes and the hands are.
#include <glm/gtc/quaternion.hpp>

#include "runtime.h"

namespace stand_in {
namespace {

/// Is handed out where a pose is marked as unknown, so that a game which reads it anyway is found out.
constexpr XrPosef Nonsense{{1, 0, 0, 0}, {100, 100, 100}};

// The constructor of glm::quat takes w first, while XrQuaternionf begins with x. MakePose turns
// the order back.
glm::quat Rotation(const XrPosef& pose) {
  return {pose.orientation.w, pose.orientation.x, pose.orientation.y, pose.orientation.z};
}
glm::vec3 Position(const XrPosef& pose) { return {pose.position.x, pose.position.y, pose.position.z}; }
XrPosef MakePose(glm::quat q, glm::vec3 p) { return {{q.x, q.y, q.z, q.w}, {p.x, p.y, p.z}}; }

// Takes a pose given relative to `outer` into the space that `outer` itself is given in. If
// `outer` is at (0, 0, -1) and turned 90 degrees to the left, an `inner` at (1, 0, 0) ends up at
// (0, 0, -2).
XrPosef operator*(const XrPosef& outer, const XrPosef& inner) {
  return MakePose(Rotation(outer) * Rotation(inner), Position(outer) + Rotation(outer) * Position(inner));
}

XrPosef Inverse(const XrPosef& pose) {
  // The conjugate is the inverse only for a rotation of unit length, which AddSpace checks for
  // each offset.
  const glm::quat back = glm::conjugate(Rotation(pose));
  return MakePose(back, back * -Position(pose));
}

/// In the room, which is the space of the Link's poses.
std::optional<XrPosef> Place(XrSpace handle, XrTime time) {
  Require(time > 0, XR_ERROR_TIME_INVALID, "the time is not one that the runtime has named");
  Session& session = TheSession();
  const Space& space = Find(session.Spaces, handle);
  // A Source marks a hand's space, whose Type means nothing.
  if (space.Source) {
    const Hand& hand = TheLink().Hands[space.Hand];
    // Being out of sight or inactive is no fault of the caller, so it gives an empty result and
    // not a Refusal.
    if (!hand.IsTracked || !IsActive(*space.Source, space.Hand)) return std::nullopt;
    return hand.Pose * space.Offset;
  }
  if (space.Type == XR_REFERENCE_SPACE_TYPE_VIEW) return TheLink().Head * space.Offset;
  // The time only chooses between the origins. Head and hands are taken as the Link has them now,
  // whatever time is asked for.
  return (time < session.RecenteringTime ? session.OldOrigin : session.Origin) * space.Offset;
}

XrSpace AddSpace(Session& session, const Space& space) {
  // A length of 0.995 passes and 0.98 does not. A pose left all zero has length 0 and is refused
  // here, before Inverse could be misled by it.
  Require(std::abs(glm::length(Rotation(space.Offset)) - 1) < 0.01f, XR_ERROR_POSE_INVALID,
          "the rotation is not of unit length");
  return Add<XrSpace>(session.Spaces, space);
}

void CreateReferenceSpace(XrSession handle, const XrReferenceSpaceCreateInfo* info, XrSpace* out) {
  const XrReferenceSpaceType type = Typed(info, XR_TYPE_REFERENCE_SPACE_CREATE_INFO).referenceSpaceType;
  Require(type == XR_REFERENCE_SPACE_TYPE_VIEW || type == XR_REFERENCE_SPACE_TYPE_LOCAL,
          XR_ERROR_REFERENCE_SPACE_UNSUPPORTED, "a seated headset has no such space");
  *out = AddSpace(GetSession(handle), {.Type = type, .Offset = info->poseInReferenceSpace});
}

void CreateActionSpace(XrSession handle, const XrActionSpaceCreateInfo* info, XrSpace* out) {
  // The space keeps a pointer to this action. A std::list does not move its elements, so the
  // pointer holds when other actions are added.
  const Action& action = Find(TheInstance().Actions, Typed(info, XR_TYPE_ACTION_SPACE_CREATE_INFO).action);
  Require(action.Type == XR_ACTION_TYPE_POSE_INPUT, XR_ERROR_ACTION_TYPE_MISMATCH, "the action is no pose");
  *out = AddSpace(
      GetSession(handle),
      {.Source = &action, .Hand = HandOf(action, info->subactionPath), .Offset = info->poseInActionSpace});
}

// The call names no session, so the space is sought in the only one there can be.
void DestroySpace(XrSpace handle) { Remove(TheSession().Spaces, handle); }

void LocateSpace(XrSpace space, XrSpace base, XrTime time, XrSpaceLocation* out) {
  Typed(out, XR_TYPE_SPACE_LOCATION);
  const std::optional<XrPosef> place = Place(space, time), origin = Place(base, time);
  const bool is_known = place && origin;
  // Both poses are in the room, and the inverse of the base brings the first into the base's
  // space. With no rotation, a place at (0, 1, -3) seen from a base at (0, 1, -1) is at (0, 0,
  // -2).
  out->pose = is_known ? Inverse(*origin) * *place : Nonsense;
  out->locationFlags =
      is_known ? XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
                     XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT
               : 0;
}

void LocateViews(XrSession handle, const XrViewLocateInfo* info, XrViewState* state, uint32_t capacity,
                 uint32_t* count, XrView* out) {
  Session& session = GetSession(handle);
  Require(Typed(info, XR_TYPE_VIEW_LOCATE_INFO).viewConfigurationType ==
              XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO,
          XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED, "the headset has two eyes");
  Typed(state, XR_TYPE_VIEW_STATE).viewStateFlags =
      XR_VIEW_STATE_ORIENTATION_VALID_BIT | XR_VIEW_STATE_POSITION_VALID_BIT |
      XR_VIEW_STATE_ORIENTATION_TRACKED_BIT | XR_VIEW_STATE_POSITION_TRACKED_BIT;
  const XrPosef head = Inverse(Place(info->space, info->displayTime).value_or(Identity)) * TheLink().Head;
  List(2, capacity, count, [&](size_t eye) {
    // Each eye sits half the distance from the middle of the head, the left one, index 0, towards
    // negative x.
    const XrPosef offset{Identity.orientation, {eye == 0 ? -EyeDistance / 2 : EyeDistance / 2, 0, 0}};
    // Typed checks each element, so the caller must set the type of both views and not just of the
    // first.
    Typed(&out[eye], XR_TYPE_VIEW).pose = head * offset;
    out[eye].fov = Openings[eye];
    session.Views[eye] = out[eye];
  });
  session.ViewsTime = info->displayTime;
}

}  // namespace

void AddSpaceFunctions(Functions& functions) {
  OFFER(CreateReferenceSpace);
  OFFER(CreateActionSpace);
  OFFER(DestroySpace);
  OFFER(LocateSpace);
  OFFER(LocateViews);
}

}  // namespace stand_in

/*
 * Turns the runtime's actions into the state of two controllers and sends vibrations back to them.
 * The constructor creates the actions, suggests bindings for each kind of controller, and then
 * attaches the set to the session. Each Poll syncs the set once and reads both hands from it.
 * Every action is shared by the two hands, and the hand's path tells them apart in each call.
 */
#include "engine/xr/openxr/hands.h"

#include "engine/core/format.h"
#include "engine/xr/headset.h"

namespace engine::openxr {
namespace {

constexpr float HighestFrequency = 320;  // hertz, for a frequency of 1

/// What counts as the primary button on one kind of controller.
struct Profile {
  // Appended to "/interaction_profiles/" to make the path of the profile.
  std::string_view Name;
  // Relative to a hand's "input" path, and the same for both hands.
  std::string_view Trigger;
  std::array<std::string_view, 2> Thumb;  ///< Left and right, where there is such a button.
};

// Rows without a Thumb leave both its entries empty, and SuggestBindings then binds the trigger
// alone.
constexpr Profile Profiles[] = {
    {"khr/simple_controller", "select/click"},
    {"oculus/touch_controller", "trigger/value", {"x/click", "a/click"}},
    {"valve/index_controller", "trigger/click", {"a/click", "a/click"}},
    {"htc/vive_controller", "trigger/click"},
    {"microsoft/motion_controller", "trigger/value"},
};

}  // namespace

// The order matters: MakeAction needs the action set and the hands' paths, and OpenXR takes
// neither new actions nor suggested bindings for a set once it is attached.
Hands::Hands(const Instance& instance, XrSession session) : Session_(session) {
  const XrActionSetCreateInfo set{
      .type = XR_TYPE_ACTION_SET_CREATE_INFO, .actionSetName = "game", .localizedActionSetName = "Game"};
  Check(xrCreateActionSet(instance, &set, Actions_.Out()), "xrCreateActionSet");
  for (Hand& hand : Hands_) hand.Path = instance.Path(std::string(hand.User));
  Pose_ = MakeAction(XR_ACTION_TYPE_POSE_INPUT, "hand", "Hand");
  Button_ = MakeAction(XR_ACTION_TYPE_BOOLEAN_INPUT, "primary_button", "Primary button");
  Vibration_ = MakeAction(XR_ACTION_TYPE_VIBRATION_OUTPUT, "vibration", "Vibration");
  SuggestBindings(instance);

  const XrActionSet sets[] = {Actions_};
  const XrSessionActionSetsAttachInfo attach{
      .type = XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, .countActionSets = 1, .actionSets = sets};
  Check(xrAttachSessionActionSets(session, &attach), "xrAttachSessionActionSets");

  // One pose action serves both hands, so each needs a space of its own, narrowed by its subaction
  // path.
  for (Hand& hand : Hands_) {
    const XrActionSpaceCreateInfo info{.type = XR_TYPE_ACTION_SPACE_CREATE_INFO,
                                       .action = Pose_,
                                       .subactionPath = hand.Path,
                                       .poseInActionSpace = IdentityPose};
    Check(xrCreateActionSpace(session, &info, hand.Aim.Out()), "xrCreateActionSpace");
  }
}

void Hands::Poll(const TrackingSpace& space, XrTime time, DeviceState& state) {
  const XrActiveActionSet active{.actionSet = Actions_, .subactionPath = XR_NULL_PATH};
  const XrActionsSyncInfo sync{
      .type = XR_TYPE_ACTIONS_SYNC_INFO, .countActiveActionSets = 1, .activeActionSets = &active};
  // A session without focus gives a success code other than XR_SUCCESS, which Check passes
  // through. Returning here leaves `state` untouched.
  if (Check(xrSyncActions(Session_, &sync), "xrSyncActions") != XR_SUCCESS) return;

  for (const Hand& hand : Hands_) {
    const XrActionStateGetInfo info{
        .type = XR_TYPE_ACTION_STATE_GET_INFO, .action = Button_, .subactionPath = hand.Path};
    XrActionStateBoolean button{XR_TYPE_ACTION_STATE_BOOLEAN};
    Check(xrGetActionStateBoolean(Session_, &info, &button), "xrGetActionStateBoolean");

    // The button says whether a controller is there: its pose is also missing when it is merely out of sight.
    state.Connected.Set(hand.Id, button.isActive);
    if (!button.isActive) continue;
    // `changedSinceLastSync` is also set on release, so both conditions are needed: a button held
    // over ten polls gives one pulse, at the first.
    if (button.currentState && button.changedSinceLastSync) state.Pulses.PrimaryButtons.Set(hand.Id);
    // `Place` points to a member of DeviceState, so this writes to LeftHand or RightHand without a
    // branch.
    space.Locate(hand.Aim, time, state.*hand.Place);
  }
}

void Hands::Vibrate(Controller controller, Vibration vibration) {
  const auto hand = std::ranges::find(Hands_, controller, &Hand::Id);
  // A controller that is neither of the two touch ones is ignored.
  if (hand == Hands_.end()) return;

  // The results are not checked: the game can go on without a vibration.
  const XrHapticActionInfo info{
      .type = XR_TYPE_HAPTIC_ACTION_INFO, .action = Vibration_, .subactionPath = hand->Path};
  // Zero or less stops a vibration that is still running, instead of starting a silent one.
  if (vibration.Amplitude <= 0) {
    xrStopHapticFeedback(Session_, &info);
    return;
  }
  // A frequency of 0.5 becomes 160 hertz, and an amplitude of 1.5 is cut to 1. The vibration lasts
  // for the longest time allowed unless a later call replaces or stops it.
  const XrHapticVibration wave{.type = XR_TYPE_HAPTIC_VIBRATION,
                               .duration = ToDuration(Headset::LongestVibration),
                               .frequency = Clamp01(vibration.Frequency) * HighestFrequency,
                               .amplitude = Clamp01(vibration.Amplitude)};
  xrApplyHapticFeedback(Session_, &info, reinterpret_cast<const XrHapticBaseHeader*>(&wave));
}

// Both subaction paths are declared here, because OpenXR refuses to read or bind an action for a
// hand that it was not created with.
XrAction Hands::MakeAction(XrActionType type, std::string_view name, std::string_view title) {
  const XrPath paths[] = {Hands_[0].Path, Hands_[1].Path};
  XrActionCreateInfo info{.type = XR_TYPE_ACTION_CREATE_INFO,
                          .actionType = type,
                          .countSubactionPaths = 2,
                          .subactionPaths = paths};
  // `copy` adds no terminator. The rest of `info` is zeroed, so stopping one short of the size
  // leaves one in place.
  name.copy(info.actionName, XR_MAX_ACTION_NAME_SIZE - 1);
  title.copy(info.localizedActionName, XR_MAX_LOCALIZED_ACTION_NAME_SIZE - 1);
  XrAction action = XR_NULL_HANDLE;
  Check(xrCreateAction(Actions_, &info, &action), "xrCreateAction");
  return action;
}

void Hands::SuggestBindings(const Instance& instance) {
  for (const Profile& profile : Profiles) {
    std::vector<XrActionSuggestedBinding> bindings;
    for (size_t side = 0; side < Hands_.size(); ++side) {
      // Joins the parts to a full path, such as "/user/hand/left/input/trigger/value".
      const auto bind = [&](XrAction action, std::string_view direction, std::string_view part) {
        bindings.push_back(
            {action, instance.Path(Format("{0}/{1}/{2}", Hands_[side].User, direction, part))});
      };
      // The game wants a hand's forward axis where the hand points. That of the grip runs up through the
      // fist.
      bind(Pose_, "input", "aim/pose");
      // Some triggers report a value rather than a click. The runtime turns it into the boolean of
      // the action by a threshold of its own.
      bind(Button_, "input", profile.Trigger);
      // Trigger and thumb button feed the same action, which is true while either is pressed.
      // Pressing the second while the first is held is therefore no change and gives no new pulse.
      if (!profile.Thumb[side].empty()) bind(Button_, "input", profile.Thumb[side]);
      bind(Vibration_, "output", "haptic");
    }
    // Each profile is suggested with its complete list, since a second suggestion for the same
    // profile would replace the first.
    const XrInteractionProfileSuggestedBinding suggestion{
        .type = XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING,
        .interactionProfile = instance.Path(Format("/interaction_profiles/{0}", profile.Name)),
        .countSuggestedBindings = static_cast<uint32_t>(bindings.size()),
        .suggestedBindings = bindings.data()};
    const XrResult result = xrSuggestInteractionProfileBindings(instance, &suggestion);
    // A runtime that has never heard of one kind still serves the others.
    if (result != XR_ERROR_PATH_UNSUPPORTED) Check(result, "xrSuggestInteractionProfileBindings");
  }
}

}  // namespace engine::openxr

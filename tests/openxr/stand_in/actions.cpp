// The controllers: actions, their bindings, buttons and vibration.
#include "runtime.h"

namespace stand_in {
namespace {

const std::string Users[] = {"/user/hand/left", "/user/hand/right"};

/// Besides its poses and its vibration, the inputs of each hand that a press may come from. One of the
/// standard's profiles is left out, as on a runtime that does not know it.
const std::map<std::string, std::array<std::set<std::string>, 2>> Buttons{
    {"/interaction_profiles/khr/simple_controller", {{{"select/click"}, {"select/click"}}}},
    {"/interaction_profiles/oculus/touch_controller",
     {{{"x/click", "trigger/value"}, {"a/click", "trigger/value"}}}},
    {"/interaction_profiles/valve/index_controller",
     {{{"a/click", "trigger/click"}, {"a/click", "trigger/click"}}}},
    {"/interaction_profiles/htc/vive_controller", {{{"trigger/click"}, {"trigger/click"}}}},
};

// The profile must be a key of Buttons, or at() throws; the caller checks that first. With the
// touch controller, "/user/hand/left/input/x/click" fits a boolean action, but the same part under
// the right hand does not.
bool Fits(const std::string& profile, XrActionType type, const std::string& path) {
  for (size_t hand = 0; hand < 2; ++hand) {
    const std::string input = Users[hand] + "/input/";
    if (type == XR_ACTION_TYPE_VIBRATION_OUTPUT && path == Users[hand] + "/output/haptic") return true;
    if (!path.starts_with(input)) continue;
    const std::string part = path.substr(input.size());
    if (type == XR_ACTION_TYPE_POSE_INPUT) return part == "aim/pose" || part == "grip/pose";
    // A path can begin with one hand's prefix at most, so the first match decides. Action types
    // other than pose, boolean and vibration fit nothing.
    return type == XR_ACTION_TYPE_BOOLEAN_INPUT && Buttons.at(profile)[hand].contains(part);
  }
  return false;
}

// Capitals, spaces and slashes are refused in the name; the title for people may hold anything but
// must not be empty.
void RequireNames(std::string_view name, std::string_view title) {
  Require(!name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.") == name.npos,
          XR_ERROR_PATH_FORMAT_INVALID, "the name is ill-formed");
  Require(!title.empty(), XR_ERROR_LOCALIZED_NAME_INVALID, "the localised name is empty");
}

// Without a session nothing can be attached yet, so an empty list passes.
void RequireUnattached(const Instance& instance) {
  Require(instance.Sessions.empty() || !instance.Sessions.front().HasActions,
          XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "the actions are attached already");
}

Session& GetAttached(XrSession handle) {
  Session& session = GetSession(handle);
  Require(session.HasActions, XR_ERROR_ACTIONSET_NOT_ATTACHED, "the actions are not attached");
  return session;
}

// Reading a pose action as a button, say, is refused here rather than answered with an empty
// state.
const Action& FindAction(XrAction handle, XrActionType type) {
  const Action& action = Find(TheInstance().Actions, handle);
  Require(action.Type == type, XR_ERROR_ACTION_TYPE_MISMATCH, "the action is of another type");
  return action;
}

// XR_SESSION_NOT_FOCUSED is a success code: the call has worked, though input and vibration are
// withheld.
XrResult FocusResult() {
  return TheLink().State == XR_SESSION_STATE_FOCUSED ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

void CreateActionSet(XrInstance handle, const XrActionSetCreateInfo* info, XrActionSet* out) {
  RequireNames(Typed(info, XR_TYPE_ACTION_SET_CREATE_INFO).actionSetName, info->localizedActionSetName);
  *out = Add<XrActionSet>(GetInstance(handle).ActionSets, {});
}

void DestroyActionSet(XrActionSet handle) { Remove(TheInstance().ActionSets, handle); }

void CreateAction(XrActionSet set, const XrActionCreateInfo* info, XrAction* out) {
  Instance& instance = TheInstance();
  // Just proves that the set exists; the action keeps no record of it.
  Find(instance.ActionSets, set);
  RequireUnattached(instance);
  RequireNames(Typed(info, XR_TYPE_ACTION_CREATE_INFO).actionName, info->localizedActionName);
  *out = Add<XrAction>(
      instance.Actions,
      {info->actionType, {info->subactionPaths, info->subactionPaths + info->countSubactionPaths}});
}

XrResult SuggestInteractionProfileBindings(XrInstance handle,
                                           const XrInteractionProfileSuggestedBinding* info) {
  Instance& instance = GetInstance(handle);
  RequireUnattached(instance);
  const std::string& profile =
      TextOf(Typed(info, XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING).interactionProfile);
  // Returned directly, unlike the checks around it, because a game may rightly suggest bindings
  // for a profile that this runtime does not know.
  if (!Buttons.contains(profile)) return XR_ERROR_PATH_UNSUPPORTED;

  const std::vector bindings(info->suggestedBindings, info->suggestedBindings + info->countSuggestedBindings);
  for (const auto& [action, path] : bindings) {
    // The whole list is checked before any of it is stored, so a refused suggestion leaves the
    // earlier one in place.
    Require(Fits(profile, Find(instance.Actions, action).Type, TextOf(path)), XR_ERROR_PATH_UNSUPPORTED,
            "the controller has no such part");
  }
  // Replaces what was suggested for this profile before; nothing is merged.
  instance.Bindings[profile] = bindings;
  return XR_SUCCESS;
}

void AttachSessionActionSets(XrSession handle, const XrSessionActionSetsAttachInfo* info) {
  RequireUnattached(TheInstance());
  Require(Typed(info, XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO).countActionSets == 1,
          XR_ERROR_VALIDATION_FAILURE, "one set is expected");
  Find(TheInstance().ActionSets, info->actionSets[0]);
  // From here on RequireUnattached refuses new actions, new bindings and a second attach.
  GetSession(handle).HasActions = true;
}

XrResult SyncActions(XrSession handle, const XrActionsSyncInfo* info) {
  Session& session = GetAttached(handle);
  Require(Typed(info, XR_TYPE_ACTIONS_SYNC_INFO).countActiveActionSets == 1, XR_ERROR_VALIDATION_FAILURE,
          "one set is expected");
  Find(TheInstance().ActionSets, info->activeActionSets[0].actionSet);

  for (size_t i = 0; i < 2; ++i) {
    const Hand& hand = TheLink().Hands[i];
    XrActionStateBoolean& button = session.Buttons[i];
    // Without focus both hands count as inactive, even if they are connected and pressed.
    const bool is_active = hand.IsConnected && FocusResult() == XR_SUCCESS;
    // The right side is worked out before the assignment, so button still holds the last sync
    // there. Held then and let go now gives a change; a press made while the hand was inactive
    // gives none at the first active sync.
    button = {
        .type = XR_TYPE_ACTION_STATE_BOOLEAN,
        .currentState = is_active && hand.IsPressed,
        .changedSinceLastSync = is_active && button.isActive && hand.IsPressed != (button.currentState != 0),
        .isActive = is_active};
  }
  return FocusResult();
}

void GetActionStateBoolean(XrSession handle, const XrActionStateGetInfo* info, XrActionStateBoolean* out) {
  const Session& session = GetAttached(handle);
  const Action& action =
      FindAction(Typed(info, XR_TYPE_ACTION_STATE_GET_INFO).action, XR_ACTION_TYPE_BOOLEAN_INPUT);
  const size_t hand = HandOf(action, info->subactionPath);
  // The type has to be checked before the assignment below overwrites it.
  Typed(out, XR_TYPE_ACTION_STATE_BOOLEAN);
  *out = IsActive(action, hand) ? session.Buttons[hand] : XrActionStateBoolean{XR_TYPE_ACTION_STATE_BOOLEAN};
}

/// Null when the vibration would reach no controller.
Hand* HandToVibrate(XrSession handle, const XrHapticActionInfo* info) {
  GetAttached(handle);
  const Action& action =
      FindAction(Typed(info, XR_TYPE_HAPTIC_ACTION_INFO).action, XR_ACTION_TYPE_VIBRATION_OUTPUT);
  const size_t hand = HandOf(action, info->subactionPath);
  // The hand's activity dates from the last SyncActions, so a controller connected since then does
  // not vibrate yet.
  return IsActive(action, hand) ? &TheLink().Hands[hand] : nullptr;
}

XrResult ApplyHapticFeedback(XrSession handle, const XrHapticActionInfo* info,
                             const XrHapticBaseHeader* feedback) {
  const auto& wave = Typed(reinterpret_cast<const XrHapticVibration*>(feedback), XR_TYPE_HAPTIC_VIBRATION);
  if (Hand* hand = HandToVibrate(handle, info)) {
    hand->Vibration = wave;
    // Counted apart from the wave, so that a test can tell a repeated vibration from one that goes
    // on.
    ++hand->VibrationsBegun;
  }
  return FocusResult();
}

XrResult StopHapticFeedback(XrSession handle, const XrHapticActionInfo* info) {
  if (Hand* hand = HandToVibrate(handle, info)) hand->Vibration = {};
  return FocusResult();
}

}  // namespace

// An unknown user gives 2, the end of Users, and is refused. So is a hand that was not among the
// action's subaction paths, and the null path fails in TextOf.
size_t HandOf(const Action& action, XrPath path) {
  const size_t hand = std::ranges::find(Users, TextOf(path)) - Users;
  Require(hand < 2 && std::ranges::count(action.Hands, path), XR_ERROR_PATH_UNSUPPORTED,
          "the action was not made for that hand");
  return hand;
}

bool IsActive(const Action& action, size_t hand) {
  const auto is_for_it = [&](const XrActionSuggestedBinding& binding) {
    // An action's handle is the address of its Action, so the two can be compared directly.
    return reinterpret_cast<const Action*>(binding.action) == &action &&
           TextOf(binding.binding).starts_with(Users[hand]);
  };
  // A hand is active for an action if it was active at the last sync and the current profile has a
  // binding of the action under that hand. A profile without suggestions gets an empty list here,
  // which matches nothing.
  return TheSession().Buttons[hand].isActive &&
         std::ranges::any_of(TheInstance().Bindings[TheLink().Profile.data()], is_for_it);
}

void AddActionFunctions(Functions& functions) {
  OFFER(CreateActionSet);
  OFFER(DestroyActionSet);
  OFFER(CreateAction);
  OFFER(SuggestInteractionProfileBindings);
  OFFER(AttachSessionActionSets);
  OFFER(SyncActions);
  OFFER(GetActionStateBoolean);
  OFFER(ApplyHapticFeedback);
  OFFER(StopHapticFeedback);
}

}  // namespace stand_in

#pragma once

#include <array>
#include <string_view>

#include "engine/xr/device.h"
#include "engine/xr/openxr/instance.h"
#include "engine/xr/openxr/tracking_space.h"

namespace engine::openxr {

/// The two controllers, of whatever kind: a pose, a button and a vibration for each.
class Hands {
 public:
  Hands(const Instance& instance, XrSession session);

  /// Without the focus the runtime tells nothing of the controllers, and they are left as they were.
  void Poll(const TrackingSpace& space, XrTime time, DeviceState& state);
  void Vibrate(Controller controller, Vibration vibration);

 private:
  struct Hand {
    Controller Id;
    Pose DeviceState::* Place;
    std::string_view User;
    XrPath Path = XR_NULL_PATH;
    Space Aim;
  };

  XrAction MakeAction(XrActionType type, std::string_view name, std::string_view title);
  void SuggestBindings(const Instance& instance);

  XrSession Session_;
  Owned<XrActionSet, xrDestroyActionSet> Actions_;  ///< Takes the three actions with it.
  XrAction Pose_ = XR_NULL_HANDLE;
  XrAction Button_ = XR_NULL_HANDLE;
  XrAction Vibration_ = XR_NULL_HANDLE;
  std::array<Hand, 2> Hands_{{{Controller::LeftTouch, &DeviceState::LeftHand, "/user/hand/left"},
                              {Controller::RightTouch, &DeviceState::RightHand, "/user/hand/right"}}};
};

}  // namespace engine::openxr

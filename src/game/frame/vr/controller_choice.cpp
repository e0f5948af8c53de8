/*
 * Picks the controllers to play with from one snapshot of the connected ones. A left and a right
 * controller win on any tracking system; failing that, the tracking system decides whether another
 * set will do. A refusal carries a caption id and leaves Accepted empty.
 */
#include "game/frame/vr/controller_choice.h"

#include <algorithm>

namespace game {

ControllerChoice ChooseControllers(const VRManager::VRSystemInfo& system) {
  using Category = VRManager::VRControllerCategory;
  using Info = VRManager::VRControllerInfo;
  const std::vector<Info>& all = system.Controllers;

  // Right is optional, and an empty one equals neither false nor true, so a controller of unknown
  // hand is found by neither search.
  const auto left = std::ranges::find(all, std::optional(false), &Info::Right);
  const auto right = std::ranges::find(all, std::optional(true), &Info::Right);
  if (left != all.end() && right != all.end()) return {.Accepted = {*left, *right}};

  const auto is_alone = [&all](Category category) { return all.size() == 1 && all[0].Category == category; };
  const auto has_pair = [&all](Category category) {
    return std::ranges::count(all, category, &Info::Category) > 1;
  };
  // Both indices exist, because has_pair has counted at least two before either call.
  const auto first_two = [&all] {
    return ControllerChoice{.Accepted = {all[0], all[1]}, .NeedsCalibration = true};
  };

  switch (system.TrackingSystem.System) {
    case VRManager::TrackingSystem::Oculus:
      // A lone remote passes; a remote beside only a left Touch makes two entries and gets the
      // caption.
      if (is_alone(Category::OculusRemote)) return {.Accepted = all};
      return {.ErrorMessageId = "Calibration.Message.TwoOculusTouch"};
    case VRManager::TrackingSystem::Lighthouse:
      if (has_pair(Category::VIVE)) return first_two();
      return {.ErrorMessageId = "Calibration.Message.TwoVive"};
    case VRManager::TrackingSystem::Holographic:
      return {.ErrorMessageId = "Calibration.Message.TwoWinMRMotion"};
    case VRManager::TrackingSystem::PSVR:
      if (has_pair(Category::PSMove)) return first_two();
      if (is_alone(Category::DualShock4)) return {.Accepted = all};
      return {.ErrorMessageId = "Calibration.Message.TwoPSMove"};
    default: return {.ErrorMessageId = "Calibration.Message.Unknown"};
  }
}

}  // namespace game

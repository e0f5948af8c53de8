#pragma once

#include <string>
#include <utility>

namespace game {

/// What one scene hands to the root of the next.
class SceneDeliveryData {
 public:
  virtual ~SceneDeliveryData() = default;

 protected:
  SceneDeliveryData() = default;
};

struct GameSceneDeliveryData : SceneDeliveryData {
  explicit GameSceneDeliveryData(std::string area_name) : AreaName(std::move(area_name)) {}

  /// The first area to enter.
  std::string AreaName;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/player/body/start_pose.h"

namespace game {

/// Hides the chains below it when a link keeps thrashing about, until they are asked for again.
class PlayerChainChecker : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerChainChecker>& fields);

  /// A change also puts every link back at rest where it began.
  void SetActiveChains(bool is_active);

 private:
  struct RigidbodyChecker {
    StartPose Initial;
    int32_t RampageCount = 0;  ///< Up in each fast frame, down in each slow one.
  };

  void OnCreate() override;
  void OnUpdate() override;

  float AllowVelocityLimit_ = 1.5f;  // metres a second
  int32_t AllowRampageCount_ = 90;
  std::vector<RigidbodyChecker> RigidbodyCheckers_;
};

}  // namespace game

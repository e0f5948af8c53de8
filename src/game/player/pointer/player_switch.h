#pragma once

#include <string_view>
#include <vector>

#include "game/player/body/start_pose.h"

namespace engine {
class Animator;
}

namespace game {

class SoundAgent;

/// The switch in the player's hand. It shows the pointer's charge and makes its sounds, and has no input of
/// its own.
class PlayerSwitch : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerSwitch>& fields);

  /// `rate` runs from 0, empty, to 1.
  void SetMeter(float rate, bool cool_time_started, bool full_charged, bool enable_se);
  void SetBacklight(float rate);
  void SetEnable(bool is_enabled, bool play_se);
  /// On the switch's own source, which plays one sound at a time.
  void PlaySE(std::string_view id, float volume);
  void StopSE();
  /// Puts whatever dangles from it back as it was created.
  void ResetPhysics();

 private:
  void OnCreate() override;

  Ref<Object> Meter_;
  Ref<engine::Animator> Animator_;
  std::vector<Ref<engine::Rigidbody>> Rigidbodies_;
  Ref<SoundAgent> SoundAgent_;

  std::vector<StartPose> InitialPoses_;
  bool IsEnable_ = true;
};

}  // namespace game

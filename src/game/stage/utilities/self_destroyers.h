// The components that clear a passing effect away.
#pragma once

#include <vector>

#include "game/frame/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Destroys its object after so many seconds of being enabled.
class SelfDestroyInNSeconds : public engine::Component {
 public:
  static void Describe(engine::Fields<SelfDestroyInNSeconds>& fields);

  /// The time already counted stays counted.
  void SetTime(float seconds) { DestroyInNSeconds_ = seconds; }
  void SelfDestroy() { Owner().Destroy(); }

 private:
  void OnUpdate() override;

  float DestroyInNSeconds_ = 15;
  float ElapsedTime_ = 0;
};

/// Destroys its object when the particles on it are over.
class ParticleSystemAutoDestroyer : public engine::Component {
 public:
  enum class Condition {
    Duration,  ///< The time of emission has passed.
    Stopped,   ///< The last particle has died, in the systems below it too.
  };

  static void Describe(engine::Fields<ParticleSystemAutoDestroyer>& fields);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Condition DestroyCondition_ = Condition::Duration;
  Ref<engine::ParticleSystem> Root_;
  std::vector<Ref<engine::ParticleSystem>> Children_;
};

}  // namespace game

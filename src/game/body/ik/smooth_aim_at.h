#pragma once

#include "engine/ik/aim_ik.h"
#include "game/frame/prelude.h"
#include "game/frame/util/logger.h"

namespace game {

/// Lets a hand point at something and let go again smoothly, by driving its aim solver.
class SmoothAimAt {
 public:
  struct AimAtTarget {
    Ref<Object> Target;
    Vector3 Offset;  ///< World.
    float TransitionTime = 0;
  };

  /// Switches the solver off until there is a target.
  explicit SmoothAimAt(Ref<engine::AimIK> aim_solver);

  /// None lowers the hand.
  void SetTarget(Ref<Object> target, Vector3 offset, float transition_time);
  /// Lets go at once.
  void Reset();
  /// One frame, after the animation.
  void Update();

  bool IsIdle() const { return IsIdle_; }
  void SetLogger(const Logger& logger) { Logger_ = logger; }

 private:
  void Aim();
  void Release();

  Ref<engine::AimIK> AimSolver_;
  AimAtTarget CurrentTarget_;
  float CurrentWeight_ = 0;
  Vector3 AimPoint_;
  float AimTimer_ = 0;  ///< Seconds since the last request.
  bool IsIdle_ = true;
  Logger Logger_;
};

}  // namespace game

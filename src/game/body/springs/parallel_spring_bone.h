#pragma once

#include <span>

#include "game/frame/prelude.h"

namespace game {

class SpringBone;

/// The interface of a solver that would run spring chains on worker threads. No platform has one.
class ParallelSpringBone {
 public:
  enum class ShapeType { Capsule, Sphere };

  /// A collider as plain values, in world space.
  struct Shape {
    Vector3 Vector3Work1;  ///< A sphere's centre, or the start of a capsule's segment.
    Vector3 Vector3Work2;  ///< The end of a capsule's segment.
    float Radius = 0;
    ShapeType Type = ShapeType::Capsule;
  };

  static constexpr bool IsAvailable = false;

  void Initialize(std::span<const Ref<SpringBone>> /*bones*/) const {
    Log::Info("ParallelSpringBoneは無効化されています");
  }
  void UpdateSprings(float /*weight*/) const {}
  void Release() const {}
};

}  // namespace game

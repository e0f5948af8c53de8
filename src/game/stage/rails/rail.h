#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "game/stage/rails/connectable_object.h"

namespace engine {
class AnimationClip;
}

namespace game {

/// A plain piece of track, shaped by three curves over 0..1 in its object's space.
class Rail : public ConnectableObject {
 public:
  static void Describe(engine::Fields<Rail>& fields);

  std::vector<Vector3> GetPoints(bool use_world_space) const override;

 private:
  engine::Curve PathX_, PathY_, PathZ_;
  int32_t PathSplitNum_ = 16;
  std::shared_ptr<engine::AnimationClip> PathClip_;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/controller/controller_graph.h"

namespace engine {

/// Parameters, layers of states and the clips that they play; see docs/authoring/animation.md.
/// An override controller shares its base's graph and has other clips.
class AnimatorController : public Asset {
 public:
  const ControllerGraph& Graph() const { return *Graph_; }
  /// One for each of the graph's slots; none is null.
  const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return Clips_; }

 protected:
  void Override(const AnimatorController& base) {
    Graph_ = base.Graph_;
    Clips_ = base.Clips_;
  }

  std::shared_ptr<const ControllerGraph> Graph_ = std::make_shared<ControllerGraph>();
  std::vector<std::shared_ptr<const AnimationClip>> Clips_;
};

}  // namespace engine

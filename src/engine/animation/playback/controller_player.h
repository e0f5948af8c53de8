#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playback/behaviour_runner.h"
#include "engine/animation/playback/layer_player.h"

namespace engine {

/// One run of a controller: everything that a rebind resets.
class ControllerPlayer {
 public:
  /// Null plays a controller with no layers.
  explicit ControllerPlayer(std::shared_ptr<const AnimatorController> controller);

  const AnimatorController& Controller() const { return *Controller_; }
  ParameterValues& Parameters() { return Parameters_; }
  std::span<const LayerPlayer> Layers() const { return Layers_; }
  /// Null when there is no such layer.
  LayerPlayer* Layer(int32_t index);
  BehaviourRunner& Behaviours() { return Behaviours_; }

  void Step(float delta_time);
  /// Of the last step.
  StepResults& Results() { return Results_; }

 private:
  std::shared_ptr<const AnimatorController> Controller_;
  ParameterValues Parameters_;
  std::vector<LayerPlayer> Layers_;
  BehaviourRunner Behaviours_;
  StepResults Results_;
};

}  // namespace engine

/*
 * Builds one player per controller layer and steps them all on one shared set of parameter values,
 * collecting their output in a single result.
 */
#include "engine/animation/playback/controller_player.h"

#include <utility>

namespace engine {

// Parameters_ is built from Controller_ and must stay declared after it.
ControllerPlayer::ControllerPlayer(std::shared_ptr<const AnimatorController> controller)
    : Controller_(controller ? std::move(controller) : std::make_shared<AnimatorController>()),
      Parameters_(Controller_->Graph().Parameters) {
  for (const AnimatorLayer& layer : Controller_->Graph().Layers) {
    Layers_.emplace_back(layer, static_cast<int32_t>(Layers_.size()), Parameters_, Controller_->Clips());
  }
  Results_.Notices.reserve(8);
  Results_.Events.reserve(8);
}

LayerPlayer* ControllerPlayer::Layer(int32_t index) {
  return index >= 0 && std::cmp_less(index, Layers_.size()) ? &Layers_[index] : nullptr;
}

void ControllerPlayer::Step(float delta_time) {
  Results_.Notices.clear();
  Results_.Events.clear();
  Results_.Travel = {};
  // Layers run in order: a trigger taken by one already reads 0 for the next.
  for (LayerPlayer& layer : Layers_) layer.Step(delta_time, Parameters_, Results_);
}

}  // namespace engine

#pragma once

#include <random>
#include <vector>

#include "support/test_game.h"

namespace test {

/// Somebody who does anything at any moment, through the device alone: presses at things and at nothing,
/// gestures, leans out, takes the headset off, switches a controller off. It has a random stream of its own.
class RandomPlayer {
 public:
  RandomPlayer(TestGame& game, uint32_t seed) : Game_(game), Random_(seed) {}

  /// Call it after every frame. It starts a move once in `mean_rest`, on average, whatever is under way.
  void Step(Duration mean_rest);
  float Range(float min, float max);
  bool Chance(float probability) { return Range(0, 1) < probability; }

 private:
  struct Due {
    double Time;  ///< Unscaled.
    std::function<void()> Act;
  };

  void After(float seconds, std::function<void()> act);
  /// Sets something wrong, and right again a moment or some seconds later.
  void Interrupt(const std::function<void(bool is_well)>& set);
  template <class Items>
  const auto& OneOf(const Items& items) {
    return items[Random_() % items.size()];
  }

  void Press();
  void PressRepeatedly();
  void PressAtSomething();
  void LookAround();
  void Answer();
  void ShakeHands();
  void Lean();
  void Recenter();
  void LoseFocus();
  void TakeHeadsetOff();
  void SwitchControllerOff();

  TestGame& Game_;
  std::mt19937 Random_;
  std::vector<Due> Due_;
};

}  // namespace test

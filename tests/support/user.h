#pragma once

#include <string_view>

#include "support/test_game.h"

namespace test {

/// The person in the headset. Each move goes through the scripted device alone, and runs the game until it is
/// over.
class User {
 public:
  explicit User(TestGame& game) : Game_(game) {}

  /// Degrees from straight ahead in the seat: positive yaw is to the right, positive pitch is down.
  void Face(float yaw, float pitch);
  /// Turns the head, in one frame, to a point of the world.
  void LookAt(engine::Vector3 point);
  void LookAt(std::string_view path) { LookAt(Game_.Find(path)->Position()); }
  /// The same for one who steps the game by other means: it runs no frame.
  void StartLookingAt(engine::Vector3 point);
  /// Takes two frames, so that presses in a row are separate ones.
  void Press(engine::Controller controller = engine::Controller::RightTouch);

  void Nod();
  void ShakeHead();
  void ShakeHands();
  void LeanOut();
  void SitBack();
  void Recenter();
  void LoseFocus();
  void RegainFocus();

  /// Runs the game until whatever the device's wearer was told to do is over.
  void Finish();

 private:
  engine::SimulatedWearer& Wearer() { return Game_.Device().Wearer(); }

  TestGame& Game_;
};

}  // namespace test

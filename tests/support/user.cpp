/*
 * Turns a person's moves into input on the scripted device, then steps the game until the wearer
 * is still. StartLookingAt only gives the command, and Press takes a fixed number of frames
 * instead.
 */
#include "support/user.h"

#include "engine/xr/tracked_pose.h"

namespace test {
namespace {

// The parent of the first tracked object that has one, active or not, serves as the tracking
// space. Without any, the point is returned as it is.
engine::Vector3 ToTrackingSpace(engine::World& world, engine::Vector3 point) {
  for (const auto& tracker : world.FindComponents<engine::TrackedPose>(engine::Search::IncludeInactive)) {
    if (const engine::Object* space = tracker->Owner().Parent()) return space->InverseTransformPoint(point);
  }
  return point;
}

}  // namespace

void User::Face(float yaw, float pitch) {
  Wearer().Face(yaw, pitch);
  Finish();
}

void User::LookAt(engine::Vector3 point) {
  StartLookingAt(point);
  Finish();
}

void User::StartLookingAt(engine::Vector3 point) { Wearer().LookAt(ToTrackingSpace(Game_.World(), point)); }

void User::Press(engine::Controller controller) {
  Game_.Device().Press(controller);
  Game_.Step(2);
}

void User::Nod() {
  Wearer().Nod();
  Finish();
}

void User::ShakeHead() {
  Wearer().ShakeHead();
  Finish();
}

void User::ShakeHands() {
  Wearer().ShakeHands();
  Finish();
}

void User::LeanOut() {
  Wearer().Lean();
  Finish();
}

void User::SitBack() {
  Wearer().SitBack();
  Finish();
}

void User::Recenter() {
  Game_.Device().Recenter();
  Finish();
}

void User::LoseFocus() {
  Game_.Device().SetFocused(false);
  Finish();
}

void User::RegainFocus() {
  Game_.Device().SetFocused(true);
  Finish();
}

// Steps at least once, so that commands without a movement, such as a change of focus, also get a
// frame.
void User::Finish() {
  do {
    Game_.Step();
  } while (Wearer().IsMoving());
}

}  // namespace test

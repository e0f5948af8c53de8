/*
 * Sets Lirra's body in a small room, gives her walking orders and measures how she carries them
 * out. Walk starts one order and Finish steps the game until it has ended. WalkAtRandom does the
 * same for many random goals, watches her pose in each frame and gathers the errors in a Tally.
 */
#include "support/walking.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace test {
namespace {

using namespace engine;

// The text breaks off after the agent's name: the constructor adds the field overrides and closes
// the open brackets with "]}}". The floor's top is at -0.1 + 0.2 / 2 = 0. The ramp's tilt and
// length make its top rise 3.027 * sin(7.595°) = 0.4 m, which meets the landing's top, so a change
// to one calls for a change to the other.
constexpr auto Room = R"(
- {name: Room, components: [NavMeshSurface]}
- name: Floor
  position: [0, -0.1, 0]
  scale: [8, 0.2, 8]
  components: [BoxCollider, MeshRenderer: {mesh: Cube, color: "#b98552", material: Materials/Planks}]
- {name: Wall, position: [-2.5, 0.5, 1], scale: [3, 1, 0.2], components: &block [BoxCollider, MeshRenderer: {mesh: Cube}]}
- {name: Pillar, position: [1, 0.5, -1.5], rotation: [0, 30, 0], scale: [0.8, 1, 0.8], components: *block}
- {name: Ramp, position: [3, -0.0478, 0.533], rotation: [-7.595, 0, 0], scale: [2, 0.5, 3.027], components: *block}
- {name: Landing, position: [2, 0.2, 3], scale: [4, 0.4, 2], components: *block}
- {name: Island, position: [0, -0.1, -7], scale: [2, 0.2, 2], components: *block}
- name: Lirra
  template: Partner/LirraBody
  overrides: {Model: {components: [LocomotionSimpleAgent: )";

Vector3 RandomPlace() {
  while (true) {
    const Vector3 above(Random::Range(-4.0f, 4.0f), 2, Random::Range(-4.0f, 4.0f));
    const auto floor = Physics::Raycast(above, Axis::Down, 3, LayerMask::Of({"Default"}));
    if (floor && floor->Point.y < 0.5f && Global<Navigation>().SamplePosition(floor->Point, 0.001f, 1))
      return floor->Point;
  }
}

}  // namespace

WalkingRoom::WalkingRoom(std::string_view agent_fields) {
  Body = Game.Load(Room + std::string(agent_fields) + "]}}").Find("Lirra");
  Locomotion = Body->GetComponentInChildren<Agent>();
  ShortMove = Body->GetComponentInChildren<game::ShortLocomotionAgent>();
  Game.Step(3);
}

WalkingRoom::Order WalkingRoom::OrderTo(Vector3 goal) {
  return std::make_shared<Agent::NavigationRequest>(
      Agent::NavigationRequest{.GoalPosition = goal,
                               .LookAtPos = goal,
                               .GoalRadius = 0.1f,
                               .MoveSetting = Load<game::MoveSettingSO>("Partner/Paces/Walk")});
}

WalkingRoom::Order WalkingRoom::PreciseOrderTo(Vector3 goal, float yaw) {
  const Order order = OrderTo(goal);
  order->IsHighPrecisionMode = true;
  order->TurnForward = Euler(0, yaw, 0) * Axis::Forward;
  return order;
}

// The limit is 90 seconds of frames. Move also comes back when the order itself has ended but the
// short move has not stopped by then.
WalkingRoom::Agent::AgentState WalkingRoom::Finish(const std::function<void()>& each_frame) {
  using enum Agent::AgentState;
  auto outcome = Move;
  for (int frame = 0; frame < 90 * Time::FramesPerSecond; ++frame) {
    Game.Step();
    each_frame();
    // Keeps the first state other than Move and Inactive, since the agent may go on to another
    // state while the short move is still running.
    if (outcome == Move && Locomotion->CurrentAgentState() != Inactive)
      outcome = Locomotion->CurrentAgentState();
    if (outcome != Move && ShortMove->CurrentState() == game::ShortLocomotionAgent::MoveState::Stopped)
      return outcome;
  }
  return Move;
}

WalkingRoom::Agent::AgentState WalkingRoom::Walk(Order order) {
  Locomotion->StartNavigation(std::move(order));
  return Finish();
}

WalkingRoom::Tally WalkingRoom::WalkAtRandom(int count, bool allow_short_move) {
  const auto paces = Load<game::MoveSettingMatrixSO>("Partner/MoveSettings");
  Tally tally;
  for (int i = 0; i < count; ++i) {
    const Vector3 goal = RandomPlace();
    const float yaw = Random::Range(0.0f, 360.0f);
    const Order order = PreciseOrderTo(goal, yaw);
    order->AllowShortLocomotion = allow_short_move;
    order->MoveSetting = paces->GetMoveSetting(0, Random::Range(0, 4));
    // Cleared for each order, so that the warp and timeout messages looked for below belong to
    // this one.
    Game.Log().Clear();
    Locomotion->StartNavigation(order);

    const auto is_exact = [&] { return DistanceTo(goal) < 1e-4f && AngleTo(yaw) < 0.01f; };
    Pose last = Body->WorldPose();
    float distance = 0, angle = 0;
    const auto outcome = Finish([&] {
      // Updated only while she is not yet exact, so it keeps the error just before the final snap.
      // Distances of 0.3, 0.02 and 0 leave 0.02; if she never becomes exact, the last error stays.
      if (!is_exact()) distance = DistanceTo(goal), angle = AngleTo(yaw);
      tally.LongestStep = std::max(tally.LongestStep, Distance(last.Position, Body->Position()));
      tally.SharpestTurn = std::max(tally.SharpestTurn, Angle(last.Rotation, Body->Rotation()));
      tally.Seconds += Time::Delta();
      last = Body->WorldPose();
    });

    const bool was_handed_over = outcome == Agent::AgentState::ShortLocomotion;
    const bool has_arrived = was_handed_over || outcome == Agent::AgentState::GoalStop;
    // The height is compared apart from DistanceTo, so that standing on the floor at 0 does not
    // pass for a goal on the landing at 0.4. The booleans add 0 or 1.
    tally.Arrivals += has_arrived && is_exact() && std::abs(Body->Position().y - goal.y) < 0.01f;
    tally.HandOvers += was_handed_over;
    // Counts orders, not messages: several warps within one order add 1.
    tally.Warps += Game.Log().Has("ゴールワープ");
    tally.Timeouts += Game.Log().Has("タイムアウト");
    tally.WorstDistance = std::max(tally.WorstDistance, distance);
    tally.WorstAngle = std::max(tally.WorstAngle, angle);
    // These frames lie outside Finish, so they add nothing to the tally's steps, turns or seconds.
    Game.Step(Random::Range(1, 60));  // the next order may come before she has come to rest
  }
  return tally;
}

float WalkingRoom::DistanceTo(Vector3 point) const { return Length(Flat(point - Body->Position())); }

// Takes the shorter way round: 350 and 10 degrees are 20 apart, not 340.
float WalkingRoom::AngleTo(float yaw) const { return std::abs(DeltaAngle(Body->EulerAngles().y, yaw)); }

}  // namespace test

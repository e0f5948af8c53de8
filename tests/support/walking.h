// Lirra's body alone in a bare room, for tests of her walk.
#pragma once

#include <memory>
#include <string_view>

#include "game/body/locomotion/locomotion_simple_agent.h"
#include "support/test_game.h"

namespace test {

/// A room of 8 by 8 m round the origin. A wall runs along z = 1 from the left side to x = -1, a pillar stands
/// at (1, -1.5), a ramp at x = 3 climbs from z = -1 to a landing 0.4 m up beyond z = 2, and an island lies at
/// z = -7.
class WalkingRoom {
 public:
  using Agent = game::LocomotionSimpleAgent;
  using Order = std::shared_ptr<Agent::NavigationRequest>;

  /// What a number of random orders came to. Errors are those of the frame before she stood exactly.
  struct Tally {
    int Arrivals = 0;   ///< Ended exactly on the position, the floor and the facing.
    int HandOvers = 0;  ///< To the short move.
    int Warps = 0;
    int Timeouts = 0;
    float WorstDistance = 0;
    float WorstAngle = 0;
    float LongestStep = 0;   ///< Metres in one frame, upwards too.
    float SharpestTurn = 0;  ///< Degrees in one frame.
    float Seconds = 0;
  };

  /// `agent_fields` overrides settings of her LocomotionSimpleAgent.
  explicit WalkingRoom(std::string_view agent_fields = "{}");

  /// At her ordinary pace, looking at the goal, within 10 cm.
  static Order OrderTo(engine::Vector3 goal);
  static Order PreciseOrderTo(engine::Vector3 goal, float yaw);

  /// Steps until the running order has ended, a short move included, and gives its outcome; Move if it never
  /// does.
  Agent::AgentState Finish(const std::function<void()>& each_frame = [] {});
  Agent::AgentState Walk(Order order);
  /// Precise orders to random reachable places and facings, at every pace.
  Tally WalkAtRandom(int count, bool allow_short_move);

  float DistanceTo(engine::Vector3 point) const;
  /// Degrees between her facing and a yaw.
  float AngleTo(float yaw) const;

  TestGame Game;
  engine::Ref<engine::Object> Body;
  engine::Ref<Agent> Locomotion;
  engine::Ref<game::ShortLocomotionAgent> ShortMove;
};

}  // namespace test

#pragma once

#include "game/body/ik/ik_manager.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "support/pointing.h"

namespace test {

/// Lirra at the origin of a bare floor, facing +z, with the objects "Ahead", "Behind" and "Left" around her.
struct GazeRoom {
  GazeRoom() {
    Game.Load(R"(
- name: Floor
  components: [BoxCollider: {center: [0, -0.1, 0], size: [14, 0.2, 14]}, NavMeshSurface]
- template: Partner/Partner
- {name: Ahead, position: [0, 1.3, 3]}
- {name: Behind, position: [1, 1.3, -3]}
- {name: Left, position: [-2, 1.3, 2]}
)");
    Game.Step(3);
    Lirra = game::Partner::Instance();
    Gaze = Lirra->GetLookAtAI();
  }

  /// Also brings up the sound service.
  engine::Ref<game::Player> Seat(engine::Vector3 position, float yaw) {
    const auto player = SeatPlayer(Game);
    player->SetTransform(position, engine::Euler(0, yaw, 0), true);
    Game.Step();
    return player;
  }

  /// The name of what her IK owner has been told to look at; empty for nothing.
  std::string LookedAt() const {
    const auto target = Lirra->IK()->GetSmoothLookAt().Target();
    return target ? target->Name() : "";
  }

  /// Degrees, on the ground plane, between her body's facing and the way to an object.
  float AngleTo(std::string_view path) const {
    const engine::Object& body = Lirra->Owner();
    return engine::Angle(body.Forward(), engine::Flat(Game.Find(path)->Position() - body.Position()));
  }

  TestGame Game;
  engine::Ref<game::Partner> Lirra;
  engine::Ref<game::PartnerLookAtAI> Gaze;
};

}  // namespace test

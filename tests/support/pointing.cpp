/*
 * Aims and fires the player's pointer through the simulated device. Shoot waits for the pointer,
 * calls Aim, presses and follows the shot to its end. It needs a Player in the world, such as the
 * one that SeatPlayer loads.
 */
#include "support/pointing.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "support/boot.h"

namespace test {

using game::Player;
using game::PlayerPointer;

engine::Ref<Player> SeatPlayer(TestGame& game) {
  StartFramework(game);
  const auto player =
      game.Load("[{components: [GlobalGroupId]}, {template: Player/Player}]").Find<Player>("Player");
  player->SetActivePointerType(PlayerPointer::Type::Ingame);
  player->SetFunctionMask(~Player::FunctionMask::FixedCamera, false);
  game.Step(4);
  return player;
}

void Aim(TestGame& game, engine::Vector3 point) {
  constexpr int Corrections = 3;
  User user(game);
  engine::Vector3 sighted = point;
  user.LookAt(sighted);
  for (int i = 0; i < Corrections; ++i) {
    const engine::Object& beam = *Player::Instance()->ActivePointer()->PointerRootTransform();
    // Adds the beam's miss, taken at the point's distance: a beam 0.1 too far left moves the sight
    // 0.1 to the right. Turning the head can move the beam as well, so the correction is repeated.
    sighted += point - (beam.Position() + beam.Forward() * engine::Distance(point, beam.Position()));
    user.LookAt(sighted);
  }
}

void Shoot(TestGame& game, engine::Vector3 point) {
  const auto wait_for = [&game](std::string_view what, Duration limit, auto condition) {
    const auto holds = [condition] {
      const auto pointer = Player::Instance()->ActivePointer();
      // Having no active pointer counts as not yet, and the wait goes on until its limit.
      return pointer && condition(*pointer);
    };
    if (!game.RunUntil(holds, limit)) throw std::runtime_error(engine::Format("the pointer {0}", what));
  };
  wait_for("never became ready", 10s, [](const PlayerPointer& pointer) {
    return pointer.CurrentState() == PlayerPointer::State::Ready;
  });
  // The thumb of the last press may still be on its way up.
  game.Run(0.1s);
  Aim(game, point);
  game.Device().Press();
  // The shot must be seen to begin first, or the wait for its end could succeed at once.
  wait_for("did not fire", 0.5s, [](const PlayerPointer& pointer) { return pointer.IsPointerActive(); });
  wait_for("never ended its shot", 10s,
           [](const PlayerPointer& pointer) { return !pointer.IsPointerActive(); });
}

void Shoot(TestGame& game, std::string_view path) {
  Shoot(game, game.Find<engine::Collider>(path)->GetBounds().Center);
}

}  // namespace test

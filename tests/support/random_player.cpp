/*
 * Plays at random through the simulated device. Step runs the acts that have come due, sometimes
 * starts a move, and sometimes answers a waiting partner. Moves that take time leave their later
 * parts to After, which lists them for a later Step, so several can overlap. The choices come from
 * one seeded generator, so the order of the draws decides what happens.
 */
#include "support/random_player.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/partner/partner.h"
#include "game/player/player.h"
#include "game/player/pointer/pointer_event_trigger.h"
#include "support/user.h"

namespace test {
namespace {

using engine::Controller;
using engine::Vector3;

constexpr std::array Hands{Controller::LeftTouch, Controller::RightTouch};
constexpr float ThinkingTime = 1.5f;  // seconds, on average

bool IsBeingAsked() {
  return game::Partner::IsExists() &&
         game::Partner::Instance()->GetAnimator()->GetCurrentStateInfo(0).IsTag("Dialog_Loop");
}

std::vector<Vector3> PointablePlaces(engine::World& world) {
  std::vector<Vector3> places;
  for (const auto& trigger : world.FindComponents<game::PointerEventTrigger>()) {
    const auto collider = trigger->Owner().GetComponent<engine::Collider>();
    if (collider && collider->IsActiveAndEnabled()) places.push_back(collider->GetBounds().Center);
  }
  return places;
}

}  // namespace

void RandomPlayer::Step(Duration mean_rest) {
  using P = RandomPlayer;
  // What moves the game on is listed several times, or it would be paused for most of the time.
  static constexpr std::array Moves{&P::PressAtSomething,
                                    &P::PressAtSomething,
                                    &P::PressAtSomething,
                                    &P::PressAtSomething,
                                    &P::PressAtSomething,
                                    &P::Answer,
                                    &P::Answer,
                                    &P::Answer,
                                    &P::Press,
                                    &P::Press,
                                    &P::PressRepeatedly,
                                    &P::LookAround,
                                    &P::ShakeHands,
                                    &P::ShakeHands,
                                    &P::Lean,
                                    &P::Recenter,
                                    &P::LoseFocus,
                                    &P::TakeHeadsetOff,
                                    &P::SwitchControllerOff};

  // The list is emptied before the walk, because entries that are not yet due, and anything an act
  // schedules, are added to Due_ meanwhile.
  for (Due& due : std::exchange(Due_, {})) {
    due.Time <= engine::Time::UnscaledNow() ? due.Act() : Due_.push_back(std::move(due));
  }
  // Frame length over mean rest gives the wanted average: 0.01 s over 2 s is 0.005, one frame in
  // 200. PressAtSomething fills 5 of the 19 entries, so it makes up 5 in 19 moves.
  if (Chance(engine::Time::FrameLength / static_cast<float>(mean_rest.count()))) (this->*OneOf(Moves))();
  // Separate from the moves, so that a question is answered in reasonable time even when mean_rest
  // is long.
  if (IsBeingAsked() && Chance(engine::Time::FrameLength / ThinkingTime)) Answer();
}

float RandomPlayer::Range(float min, float max) { return std::uniform_real_distribution(min, max)(Random_); }

// The acts capture this, so the object must not be copied or moved while some are waiting.
void RandomPlayer::After(float seconds, std::function<void()> act) {
  Due_.push_back({engine::Time::UnscaledNow() + seconds, std::move(act)});
}

void RandomPlayer::Interrupt(const std::function<void(bool is_well)>& set) {
  set(false);
  // Half the time the trouble is drawn to last up to 0.1 seconds, otherwise up to 3. The lambda
  // copies set, because the caller's function may be gone by then.
  After(Range(0, Chance(0.5f) ? 0.1f : 3), [set] { set(true); });
}

void RandomPlayer::Press() { Game_.Device().Press(OneOf(Hands)); }

void RandomPlayer::PressRepeatedly() {
  constexpr int Count = 8;
  for (int i = 0; i < Count; ++i) After(Range(0, 2), [this] { Press(); });
}

void RandomPlayer::PressAtSomething() {
  const std::vector<Vector3> places = PointablePlaces(Game_.World());
  // OneOf takes a remainder by the number of items, so it must not get an empty list.
  if (places.empty()) return Press();
  const Vector3 place = OneOf(places);
  User(Game_).StartLookingAt(place);
  After(0.05f, [this, place] {
    // The beam need not be the line of sight.
    const auto pointer = game::Player::Instance()->ActivePointer();
    if (pointer) {
      const engine::Object& beam = *pointer->PointerRootTransform();
      const Vector3 hit = beam.Position() + beam.Forward() * engine::Distance(place, beam.Position());
      // Looks as far beyond the place as the beam missed it: a beam 0.1 too low raises the sight
      // by 0.1. Unlike Aim, it corrects once and does not measure again before the press.
      User(Game_).StartLookingAt(place + (place - hit));
    }
    Press();
  });
}

void RandomPlayer::LookAround() {
  // Drawn in a statement of its own, because C++ leaves the order of arguments open and yaw must
  // come before pitch for a seed to repeat its moves.
  const float yaw = Range(-180, 180);
  Game_.Device().Wearer().Face(yaw, Range(-90, 90));
}

void RandomPlayer::Answer() {
  if (!game::Partner::IsExists()) return;
  User(Game_).StartLookingAt(game::Partner::Instance()->NeckTransform()->Position());
  After(Range(0, 0.5f), [this] {
    engine::SimulatedWearer& wearer = Game_.Device().Wearer();
    Chance(0.7f) ? wearer.Nod() : wearer.ShakeHead();
  });
}

void RandomPlayer::ShakeHands() { Game_.Device().Wearer().ShakeHands(Chance(0.8f), true); }

void RandomPlayer::Lean() {
  const Vector3 offset{Range(-1, 1), Range(-0.5f, 0.5f), Range(-1, 1)};
  // The offset is drawn once, outside the lambda; setting things right returns the wearer to zero.
  Interrupt([this, offset](bool is_well) { Game_.Device().Wearer().Lean(is_well ? Vector3(0) : offset); });
}

void RandomPlayer::Recenter() { Game_.Device().Recenter(); }

void RandomPlayer::LoseFocus() {
  Interrupt([this](bool is_well) { Game_.Device().SetFocused(is_well); });
}

void RandomPlayer::TakeHeadsetOff() {
  Interrupt([this](bool is_well) { Game_.Device().SetUserPresent(is_well); });
}

void RandomPlayer::SwitchControllerOff() {
  // The hand is chosen once, in the capture, so the controller that went off is the one that comes
  // back.
  Interrupt([this, hand = OneOf(Hands)](bool is_well) { Game_.Device().SetConnected(hand, is_well); });
}

}  // namespace test

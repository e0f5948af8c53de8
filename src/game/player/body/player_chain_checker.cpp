/*
 * Keeps a count for each rigidbody below the owner, raised in fast frames and lowered in slow
 * ones, and switches the owner off when one count reaches the limit. Brief jerks therefore pass,
 * while lasting ones add up.
 */
#include "game/player/body/player_chain_checker.h"

#include <algorithm>

namespace game {

void PlayerChainChecker::Describe(engine::Fields<PlayerChainChecker>& fields) {
  fields.Add("_AllowVelocityLimit", &PlayerChainChecker::AllowVelocityLimit_);
  fields.Add("_AllowRampageCount", &PlayerChainChecker::AllowRampageCount_);
}

void PlayerChainChecker::SetActiveChains(bool is_active) {
  // Asking for the present state resets nothing, so links in motion are not disturbed.
  if (is_active == Owner().IsActive()) return;
  for (RigidbodyChecker& checker : RigidbodyCheckers_) {
    // Cleared so that chains shown again get the full allowance.
    checker.RampageCount = 0;
    checker.Initial.Restore();
  }
  Owner().SetActive(is_active);
}

void PlayerChainChecker::OnCreate() {
  for (const Ref<engine::Rigidbody>& body : Owner().GetComponentsInChildren<engine::Rigidbody>()) {
    RigidbodyCheckers_.push_back({StartPose(*body)});
  }
}

void PlayerChainChecker::OnUpdate() {
  // A paused link keeps its velocity without moving, which is no rampage.
  if (Time::Delta() <= 0) return;
  for (auto& [initial, count] : RigidbodyCheckers_) {
    if (!initial.Body) continue;
    // Squares are compared to save a root: the limit 1.5 becomes 2.25.
    const bool is_fast =
        engine::SqrLength(initial.Body->Velocity()) >= AllowVelocityLimit_ * AllowVelocityLimit_;
    // 60 fast frames and then 20 slow ones leave 40; the floor at 0 keeps a long calm from
    // building up credit.
    count = std::max(count + (is_fast ? 1 : -1), 0);
    if (count >= AllowRampageCount_) return SetActiveChains(false);
  }
}

}  // namespace game

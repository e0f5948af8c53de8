/*
 * Destroys objects by elapsed time or once their particles have ended. The particle variant looks
 * up its systems in OnCreate; after that, Duration relies on one delayed call made in OnStart,
 * while Stopped polls in OnUpdate.
 */
#include "game/stage/utilities/self_destroyers.h"

#include "engine/render/particle_system.h"

namespace game {

void SelfDestroyInNSeconds::Describe(engine::Fields<SelfDestroyInNSeconds>& fields) {
  fields.Add("_DestroyInNSeconds", &SelfDestroyInNSeconds::DestroyInNSeconds_);
  fields.Handler("SetTime", &SelfDestroyInNSeconds::SetTime);
  fields.Handler("SelfDestroy", &SelfDestroyInNSeconds::SelfDestroy);
}

void SelfDestroyInNSeconds::OnUpdate() {
  // The test comes before the addition, so destruction falls in the update after the limit is
  // reached: a limit of 1 with steps of 0.5 ends in the third.
  if (DestroyInNSeconds_ > ElapsedTime_) {
    ElapsedTime_ += Time::Delta();
  } else {
    SelfDestroy();
  }
}

void ParticleSystemAutoDestroyer::Describe(engine::Fields<ParticleSystemAutoDestroyer>& fields) {
  fields.Add("_DestroyCondition", &ParticleSystemAutoDestroyer::DestroyCondition_);
}

void ParticleSystemAutoDestroyer::OnCreate() {
  Root_ = Owner().GetComponent<engine::ParticleSystem>();
  if (!Root_) return Log::Warning("ParticleSystemAutoDestroyer={0}: it has no particle system", Name());
  if (DestroyCondition_ == Condition::Stopped) {
    Children_ = Owner().GetComponentsInChildren<engine::ParticleSystem>();
  }
}

void ParticleSystemAutoDestroyer::OnStart() {
  if (Root_ && DestroyCondition_ == Condition::Duration) {
    CallAfter(Root_->Main().Duration, [this] { Owner().Destroy(); });
  }
}

void ParticleSystemAutoDestroyer::OnUpdate() {
  if (DestroyCondition_ != Condition::Stopped || !Root_ || !Root_->IsStopped()) return;
  // An empty reference counts as over, and a system once found stopped is not asked again.
  std::erase_if(Children_, [](const auto& particles) { return !particles || particles->IsStopped(); });
  if (Children_.empty()) Owner().Destroy();
}

}  // namespace game

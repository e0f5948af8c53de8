/*
 * Keeps a particle system laid along a beam and clears out the motes that the beam has left
 * behind. SetParameter only stores the beam's state; UpdateParameter writes it to the system, when
 * the particles are shown and in each late update while they are. A timer that runs only while
 * they are shown starts the clean-up. IsCurrentShow_ can be true only with a particle system
 * present, so the code behind that check uses Particle_ without a test of its own.
 */
#include "game/stage/beams/reflected_light_particle.h"

namespace game {
namespace {

/// Delays each new beam's first clean-up a little more, so that they do not all fall into one frame.
struct Stagger {
  float RemoveIntervalOffset = 0;
};

}  // namespace

void ReflectedLightParticle::Describe(engine::Fields<ReflectedLightParticle>& fields) {
  fields.Add("_Radius", &ReflectedLightParticle::Radius_);
  fields.Add("_Density", &ReflectedLightParticle::Density_).Note("particles per metre");
}

void ReflectedLightParticle::OnCreate() {
  Particle_ = Owner().GetComponent<engine::ParticleSystem>();
  if (!Particle_) Log::Warning("{0} has no particle system to fill its beam with", Name());
  StartPosition_ = Owner().Position();
  StartNormal_ = DirectionNormal_ = Owner().Forward();
  Length_ = Particle_ ? Particle_->Shape().Length : 0;
  // Raises the shared offset and takes the new value: the first beam waits 0.1 seconds, the second
  // 0.2, and so on.
  RemoveTime_ = engine::Global<Stagger>().RemoveIntervalOffset += 0.1f;
}

void ReflectedLightParticle::SetParameter(Vector3 start_position, Vector3 normal, Vector3 direction,
                                          float length) {
  StartPosition_ = start_position;
  StartNormal_ = normal;
  // Must be of unit length: IsInside projects onto it, and the shader data leaves out its z.
  DirectionNormal_ = engine::Normalized(direction);
  // The limit depends on the length alone. It is cut to a whole number: 10 motes per metre over
  // 2.57 metres allow 25.
  if (engine::Approximately(length, Length_)) return;
  Length_ = length;
  if (Particle_) Particle_->Main().MaxParticles = static_cast<int32_t>(Density_ * length);
}

void ReflectedLightParticle::ShowParticle(bool show) {
  if (!Particle_ || show == IsCurrentShow_) return;
  IsCurrentShow_ = show;
  if (show) {
    UpdateParameter();
    Particle_->Play();
  } else {
    Particle_->Stop();
    Particle_->Clear();
  }
}

void ReflectedLightParticle::OnUpdate() {
  if (!IsCurrentShow_) return;
  RemoveTime_ -= Time::Delta();
  if (RemoveTime_ > 0) return;
  RemoveStrays();
  RemoveTime_ = RemoveInterval;
}

void ReflectedLightParticle::OnLateUpdate() {
  if (IsCurrentShow_) UpdateParameter();
}

void ReflectedLightParticle::UpdateParameter() {
  Owner().SetPosition(StartPosition_);
  Particle_->Shape().Length = Length_;
  // Both vectors are of unit length, so the shader needs only the signs of their z.
  const float signs = (StartNormal_.z >= 0 ? 1.5f : 0.5f) * engine::Sign(DirectionNormal_.z);
  // The size of `signs` tells the sign of the normal's z, and its own sign that of the
  // direction's: a normal with z 0.6 and a direction with z -0.8 give -1.5.
  Particle_->CustomData() = {Vector4(DirectionNormal_.x, DirectionNormal_.y, StartNormal_.x, StartNormal_.y),
                             Vector4(StartPosition_, signs)};
}

void ReflectedLightParticle::RemoveStrays() {
  const std::span<const engine::Particle> live = Particle_->Particles();
  // A negative limit would turn into a huge unsigned size, hence the floor of 0. The buffer is a
  // member so that its memory is reused.
  InEmitterParticles_.reserve(std::max(Particle_->Main().MaxParticles, 0));
  InEmitterParticles_.assign(live.begin(), live.end());
  const auto is_stray = [this](const engine::Particle& particle) { return !IsInside(particle.Position); };
  if (std::erase_if(InEmitterParticles_, is_stray) > 0) Particle_->SetParticles(InEmitterParticles_);
}

// Expects the position in the same space as StartPosition_. For a beam from the origin along z, 5
// long and 0.1 in radius, (0.05, 0, 2) has a squared distance of 0.0025 from the axis, below 0.01,
// and is inside; (0.2, 0, 2) has 0.04 and is not.
bool ReflectedLightParticle::IsInside(Vector3 position) const {
  const Vector3 offset = position - StartPosition_;
  const float along = engine::Dot(DirectionNormal_, offset);
  return along > 0 && along < Length_ &&
         engine::SqrLength(DirectionNormal_ * along - offset) < Radius_ * Radius_;
}

}  // namespace game

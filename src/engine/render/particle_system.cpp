/*
 * Simulates particles on the processor and draws each as a square turned to the viewer. Play()
 * opens emission and books the burst as a debt; each late update then ages and moves the living,
 * removes the expired and pays whole particles out of the debt through Emit(). Geometry() rebuilds
 * one mesh from the current list, whose positions are in world space. Stop() ends only the
 * emission, while disabling also clears the list.
 */
#include "engine/render/particle_system.h"

#include <random>

namespace engine {
namespace {

/// Room for this many is taken at once, so that a growing cloud does not keep allocating. The limit is no
/// guide: a beam raises its own as it lengthens.
constexpr size_t ReservedParticles = 256;

/// A stream of their own, so that decoration never changes what the game's dice give.
struct ParticleDice {
  // The generator gives 1 up to its maximum, so a roll lies above 0 and may reach 1. It starts
  // from the default seed, so the sequence is the same in each run.
  float Roll() { return static_cast<float>(Stream()) / static_cast<float>(std::minstd_rand::max()); }

  Vector3 OnCircle() {
    const float angle = 2 * Pi * Roll();
    return {std::cos(angle), std::sin(angle), 0};
  }

  std::minstd_rand Stream;
};

}  // namespace

void ParticleMain::Describe(Fields<ParticleMain>& fields) {
  fields.Add("duration", &ParticleMain::Duration);
  fields.Add("loop", &ParticleMain::Loops);
  fields.Add("playOnEnable", &ParticleMain::PlaysOnEnable);
  fields.Add("rate", &ParticleMain::Rate).Range(0, 10000);
  fields.Add("burst", &ParticleMain::Burst);
  fields.Add("maxParticles", &ParticleMain::MaxParticles);
  fields.Add("lifetime", &ParticleMain::Lifetime);
  fields.Add("speed", &ParticleMain::Speed);
  fields.Add("acceleration", &ParticleMain::Acceleration);
  fields.Add("startSize", &ParticleMain::StartSize);
  fields.Add("endSize", &ParticleMain::EndSize);
}

void ParticleShape::Describe(Fields<ParticleShape>& fields) {
  fields.Add("radius", &ParticleShape::Radius);
  fields.Add("length", &ParticleShape::Length);
  fields.Add("spread", &ParticleShape::Spread).Range(0, 180);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Add("main", &ParticleSystem::Main_);
  fields.Add("shape", &ParticleSystem::Shape_);
  fields.Inherit<Renderer>();
  fields.Handler("Play", &ParticleSystem::Play);
  fields.Handler("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  // Playing while it already emits neither restarts the time nor pays a second burst.
  if (std::exchange(IsEmitting_, true)) return;
  PlayTime_ = 0;
  // Paid in the late update, so that whoever has just made the object can still place it.
  Owed_ = static_cast<float>(Main_.Burst);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  // The limit on particles is not applied here; beyond it, Emit() adds none until enough have
  // expired.
  Particles_.assign(particles.begin(), particles.end());
}

const Mesh* ParticleSystem::Geometry(const Pose& viewer) {
  if (Particles_.empty()) return nullptr;
  EditPropertyBlock().SetVector("_CustomData1", CustomData_[0]);
  EditPropertyBlock().SetVector("_CustomData2", CustomData_[1]);

  // Since the second axis points down, the corners run clockwise from the top left, as CloseQuad()
  // expects.
  static constexpr Vector2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vector3 right = viewer.Rotation * Axis::Right, down = viewer.Rotation * Axis::Down;
  MeshData& squares = Squares_.Edit();
  // Qualified because the member Clear(), which empties the particles, hides the function for
  // meshes.
  engine::Clear(squares);
  // Follows the capacity and not the count, so these lists grow only when the particle list has
  // grown. Room for 256 particles means 1024 vertices and 1536 indices.
  const auto reserve = [this](auto&... lists) { (lists.reserve(4 * Particles_.capacity()), ...); };
  reserve(squares.Positions, squares.Uvs, squares.Colors);
  squares.Indices.reserve(6 * Particles_.capacity());
  for (const Particle& particle : Particles_) {
    const float life = Progress(particle.Age, particle.Lifetime);
    const float size = Lerp(Main_.StartSize, Main_.EndSize, life);
    // Fades in over the first eighth of the life and out over the last third. At 0.05 of the life
    // alpha is 0.4, at 0.5 it is 1 and at 0.9 it is 0.3.
    const float alpha = Clamp01(std::min(life * 8, (1 - life) * 3));
    for (const Vector2& corner : Corners) {
      squares.Positions.push_back(particle.Position +
                                  (right * (corner.x - 0.5f) + down * (corner.y - 0.5f)) * size);
      squares.Uvs.push_back(corner);
      squares.Colors.emplace_back(1, 1, 1, alpha);
    }
    CloseQuad(squares);
  }
  return &Squares_;
}

Bounds ParticleSystem::GeometryBounds() const {
  // Starts at a particle, as starting at the owner would stretch the box back to an object that
  // has moved away from its cloud.
  Bounds bounds{Particles_.empty() ? Owner().Position() : Particles_.front().Position, {}};
  for (const Particle& particle : Particles_) bounds.Encapsulate({particle.Position, {}});
  // A full size is more than the half diagonal, about 0.71 of it, so the squares fit however they
  // are turned.
  bounds.Extents += std::max(Main_.StartSize, Main_.EndSize);
  return bounds;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (Main_.PlaysOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Emission must be off as well, or the next Play() would return early and give no burst.
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  const float delta = Time::Delta();
  // Existing particles move before new ones are born, so a newborn is first drawn at its
  // birthplace with age 0.
  for (Particle& particle : Particles_) {
    particle.Age += delta;
    particle.Velocity += Main_.Acceleration * delta;
    particle.Position += particle.Velocity * delta;
  }
  // Done before emitting, so that the expired make room under the limit.
  std::erase_if(Particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  if (!IsEmitting_) return;

  // At a rate of 10 and frames of 0.016 s, 0.16 is added each time; the seventh frame reaches
  // 1.12, emits one and keeps 0.12.
  Owed_ += Main_.Rate * delta;
  Emit(static_cast<int32_t>(Owed_));
  // Drops the whole part even if the limit kept Emit() from making them all, so no backlog bursts
  // out later.
  Owed_ -= std::floor(Owed_);
  PlayTime_ += delta;
  if (!Main_.Loops && PlayTime_ >= Main_.Duration) Stop();
}

void ParticleSystem::Emit(int32_t count) {
  ParticleDice& dice = Global<ParticleDice>();
  Particles_.reserve(ReservedParticles);
  for (; count > 0 && std::ssize(Particles_) < Main_.MaxParticles; --count) {
    // The root spreads births evenly over the disc: a roll of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const Vector3 place = dice.OnCircle() * (Shape_.Radius * std::sqrt(dice.Roll()));
    const float along = Shape_.Length * dice.Roll();
    // The cosine of the angle off the axis. Rolling it evenly, rather than the angle, spreads
    // directions evenly over the cone; at 180 degrees it runs from 1 to -1.
    const float ahead = Lerp(1, std::cos(Shape_.Spread * DegToRad), dice.Roll());
    // The sideways share makes the heading a unit vector: 0.6 ahead leaves 0.8. The clamp keeps
    // rounding from putting a negative number under the root.
    const Vector3 heading = dice.OnCircle() * std::sqrt(Clamp01(1 - ahead * ahead)) + Axis::Forward * ahead;
    Particles_.push_back({
        .Position = Owner().Position() + Owner().TransformDirection(place + Axis::Forward * along),
        .Velocity = Owner().TransformDirection(heading) * (Main_.Speed * Lerp(0.6f, 1, dice.Roll())),
        .Lifetime = Main_.Lifetime * Lerp(0.6f, 1, dice.Roll()),
    });
  }
}

}  // namespace engine

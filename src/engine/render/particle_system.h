#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  Vector3 Position;  ///< In the world.
  Vector3 Velocity;
  float Age = 0;  ///< Seconds.
  float Lifetime = 1;
};

/// When particles are born, and how they live.
struct ParticleMain {
  static void Describe(Fields<ParticleMain>& fields);

  float Duration = 5;  ///< Seconds of emission, unless it loops.
  bool Loops = true;
  bool PlaysOnEnable = true;
  float Rate = 10;    ///< Per second.
  int32_t Burst = 0;  ///< Born at once when it starts to play.
  int32_t MaxParticles = 200;
  float Lifetime = 2;  ///< Seconds; like the speed, each particle's is between 60% and all of it.
  float Speed = 0.5f;
  Vector3 Acceleration;
  float StartSize = 0.05f;  ///< Metres.
  float EndSize = 0.05f;
};

/// Where particles are born: in a cylinder along the object's forward axis.
struct ParticleShape {
  static void Describe(Fields<ParticleShape>& fields);

  float Radius = 0;
  float Length = 0;
  float Spread = 180;  ///< Degrees by which they may fly off that axis; 180 is every way.
};

/// Two vectors that reach the shader as "_CustomData1" and "_CustomData2".
using ParticleCustomData = std::array<Vector4, 2>;

/// Small squares that face the viewer, fade in and out, and move in world space on game time.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  ParticleMain& Main() { return Main_; }
  ParticleShape& Shape() { return Shape_; }
  ParticleCustomData& CustomData() { return CustomData_; }

  /// Starts to emit, unless it already does.
  void Play();
  /// Stops emitting; the particles live out their time.
  void Stop() { IsEmitting_ = false; }
  void Clear() { Particles_.clear(); }
  bool IsEmitting() const { return IsEmitting_; }
  bool IsStopped() const { return !IsEmitting_ && Particles_.empty(); }

  std::span<const Particle> Particles() const { return Particles_; }
  void SetParticles(std::span<const Particle> particles);

  const Mesh* Geometry(const Pose& viewer) override;

 protected:
  bool IsInWorldSpace() const override { return true; }
  Bounds GeometryBounds() const override;
  std::string_view DefaultMaterial() const override { return "Materials/Particle"; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  void Emit(int32_t count);

  ParticleMain Main_;
  ParticleShape Shape_;
  ParticleCustomData CustomData_;
  std::vector<Particle> Particles_;
  bool IsEmitting_ = false;
  float PlayTime_ = 0;
  float Owed_ = 0;  ///< The fraction of a particle that earlier frames left over.
  Mesh Squares_;
};

}  // namespace engine

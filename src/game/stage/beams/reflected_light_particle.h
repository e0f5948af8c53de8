#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

/// Fills a beam with the motes of the particle system beside it, whose forward axis must run along the beam.
class ReflectedLightParticle : public engine::Component {
 public:
  /// Seconds between two clean-ups of the motes that have left the beam.
  static constexpr float RemoveInterval = 2.9f;

  static void Describe(engine::Fields<ReflectedLightParticle>& fields);

  void SetParameter(Vector3 start_position, Vector3 normal, Vector3 direction, float length);
  void ShowParticle(bool show);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::BeamParticles; }

  void UpdateParameter();
  void RemoveStrays();
  bool IsInside(Vector3 position) const;

  float Radius_ = 0.1f;
  float Density_ = 1;  // motes per metre

  Ref<engine::ParticleSystem> Particle_;
  std::vector<engine::Particle> InEmitterParticles_;
  Vector3 StartPosition_;
  Vector3 StartNormal_;
  Vector3 DirectionNormal_;
  float Length_ = 0;
  bool IsCurrentShow_ = false;
  float RemoveTime_ = 0;
};

}  // namespace game

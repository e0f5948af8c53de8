#pragma once

#include <vector>

#include "game/stage/beams/reflectable_light_object.h"

namespace game {

/// Splits a beam into exit beams that turn with it about the world's z axis. Each is brightest when it sits
/// on a quarter turn; between two it swings twice as fast as the prism, and fades out half-way.
class Prism : public ReflectableLightObject {
 public:
  struct PrismLight {
    static void Describe(engine::Fields<PrismLight>& fields);

    Ref<ReflectedLight> ExitLight;  ///< A child of the prism, away from its middle.
    Ref<engine::MeshRenderer> LightEffect;
  };

  /// Degrees from straight up, from which on an exit beam points too far down to be shown.
  static constexpr float HiddenAngle = 135;

  static void Describe(engine::Fields<Prism>& fields);

  void Reflection(ReflectedLight& in_light, const engine::RaycastHit& hit, Vector3 direction,
                  float from_start_position_distance) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Release() override;

  void Steer(const PrismLight& exit);

  std::vector<PrismLight> PrismLightList_;
  std::string Alpha_;  // names a shader property

  engine::PropertyId AlphaPropId_;
  engine::PropertyBlock LightEffectProperty_;
  Ref<ReflectedLight> HiddenLight_;  // never more than one is hidden for pointing down
  Vector3 RootPosition_;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/stage/beams/reflectable_light_object.h"

namespace game {

/// A mirror, or a half mirror that also lets the beam through. Each colour has an out-beam of its own.
class LightReflector : public ReflectableLightObject {
 public:
  enum class Type { TotalReflection, Transmission };

  struct ReflectionInfo {
    static void Describe(engine::Fields<ReflectionInfo>& fields);

    game::ReflectedLight::Color LightColor = game::ReflectedLight::Color::Yellow;
    Ref<game::ReflectedLight> ReflectedLight;
  };

  static void Describe(engine::Fields<LightReflector>& fields);

  Type ReflectionType() const { return ReflectionType_; }
  void Reflection(ReflectedLight& in_light, const engine::RaycastHit& hit, Vector3 direction,
                  float from_start_position_distance) override;
  /// The out-beam of the first entry with that colour, or none.
  Ref<ReflectedLight> SelectLightByColor(ReflectedLight::Color color) const;
  void UpdateEffectParameter(Vector3 direction);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Release() override;

  void SendOut(ReflectedLight& out_light, const engine::RaycastHit& hit, Vector3 direction);
  void ShowEffect(bool is_shown);

  Ref<engine::MeshRenderer> ReflectorEffect_;
  std::string IncidentLightVector_;  // names a shader property
  std::vector<ReflectionInfo> ReflectionInfoList_;
  Type ReflectionType_ = Type::TotalReflection;

  engine::PropertyId LightVectorPropId_;
  Ref<ReflectedLight> CurrentReflectionLight_;  // the out-beam last shown
  engine::PropertyBlock MaterialProperty_;
};

}  // namespace game

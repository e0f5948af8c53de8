#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

class ReflectedLightParticle;
class ReflectedLightProjector;

/// A beam of light along its object's up axis. While shown it casts one ray a frame, and ends on what that
/// hits. The ray follows the object, which is turned only afterwards: a beam's end lags a frame behind.
class ReflectedLight : public engine::Component {
 public:
  enum class Color { Yellow, Red, Green, Blue };

  /// How deep one trace may run through half mirrors and the beams that it lights.
  static constexpr int32_t MaxNesting = 64;

  static void Describe(engine::Fields<ReflectedLight>& fields);

  Color LightColor() const { return LightColor_; }
  bool IsShow() const { return IsShow_; }
  Vector3 Direction() const { return Direction_; }
  Vector3 EndNormal() const { return EndNormal_; }
  float LightLength() const { return LightLength_; }
  float LightAlpha() const { return LightAlpha_; }

  /// Traces on from `start`, which lies `from_start` metres along the beam. A beam that hits nothing, or is
  /// nearly dark, keeps its length.
  void CollisionRay(Vector3 start, float from_start);
  void ShowLight();
  void HiddenLight();
  /// Hands the beam's state on to its object, mesh and particles.
  void UpdateLightParameter();

  /// Starts the beam on a mirror.
  void Reflected(Vector3 hit_point, Vector3 incoming, Vector3 normal);
  void OnExitPrism(Vector3 direction, Vector3 normal, float alpha);
  /// Ends the beam on a receiver, where it throws no spot.
  void OnTotalReflectionHit(Vector3 normal, float length);
  void BlockLight(Vector3 normal, float length);

 private:
  void OnCreate() override;
  void OnStart() override { LightSource_ ? ShowLight() : HiddenLight(); }
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::LightBeams; }

  void SetShown(bool is_shown);
  void UpdateMesh();

  Ref<engine::MeshRenderer> LightMesh_;
  Ref<ReflectedLightProjector> Projector_;
  Ref<ReflectedLightParticle> Particle_;
  engine::LayerMask IgnoreLayerMask_;
  float RayCastDistance_ = 20;
  std::string StartPointVector_;  // these four name shader properties
  std::string EndPointVector_;
  std::string Scale_;
  std::string Alpha_;
  bool LightSource_ = false;
  bool ExitPrism_ = false;
  Color LightColor_ = Color::Yellow;

  engine::PropertyBlock MaterialProperty_;
  Vector3 Direction_;
  Vector3 StartPosition_;
  Vector3 StartNormal_;
  Vector3 EndNormal_;
  float LightLength_ = 0;
  float LightAlpha_ = 1;
  bool IsShow_ = false;
  engine::PropertyId StartPointVectorPropId_;
  engine::PropertyId EndPointVectorPropId_;
  engine::PropertyId ScalePropId_;
  engine::PropertyId AlphaPropId_;
};

}  // namespace game

#pragma once

#include <optional>

#include "game/frame/prelude.h"

namespace game {

class LightProjectorManager;

/// Throws a beam's spot along its object's forward axis: whatever lies in a box around the hit point can show
/// it.
class ReflectedLightProjector : public engine::Component {
 public:
  static void Describe(engine::Fields<ReflectedLightProjector>& fields);

  /// Its slot in the manager's arrays; none for a projector that the manager does not list.
  std::optional<int32_t> Index() const { return Index_; }
  void SetIndex(int32_t index) { Index_ = index; }
  bool IsShow() const { return IsShow_; }
  void ShowProjector(bool is_show) { IsShow_ = is_show; }

  Vector3 StartNormal() const { return StartNormal_; }
  /// Back along the beam.
  Vector3 Direction() const { return Direction_; }
  /// Its alpha is the spot's strength.
  Vector4 GetColor() const { return Color_.ToVector(); }

  /// A zero `hit_position` leaves the projector where it is.
  void SetParameter(Vector3 hit_position, Vector3 normal, float alpha);
  /// From the world into the box, which spans -1..1 on every axis.
  Matrix4 ExtractOrthoProjectorMatrix() const;

 private:
  void OnCreate() override;

  Ref<LightProjectorManager> Manager_;
  float NearClipPlane_ = 0.01f;
  float ToHitPointLength_ = 0.1f;
  float FromHitPointLength_ = 1;
  Color Color_ = Color::White;

  std::optional<int32_t> Index_;
  Vector3 StartNormal_;
  Vector3 Direction_;
  bool IsShow_ = false;
  Matrix4 ProjectionMatrix_;
};

}  // namespace game

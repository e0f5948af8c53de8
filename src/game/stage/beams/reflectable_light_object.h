#pragma once

#include "engine/physics/physics.h"
#include "game/stage/beams/reflected_light.h"

namespace game {

/// Something that does more with a beam than stop it. It serves one beam at a time, and lets go once a whole
/// frame has passed without a hit.
class ReflectableLightObject : public engine::Component {
 public:
  /// Called by the beam whose ray hit a collider on this object. The distance is the beam's whole length up
  /// to the hit; it is for the receiver to end the beam.
  virtual void Reflection(ReflectedLight& in_light, const engine::RaycastHit& hit, Vector3 direction,
                          float from_start_position_distance) = 0;

 protected:
  /// Notes the hit; false when another beam is being served.
  bool Accept(ReflectedLight& light) {
    if (CurrentHitLight_ && CurrentHitLight_ != &light) return false;
    CurrentHitLight_ = light;
    CurrentReflection_ = true;
    return true;
  }
  /// Whether it was hit in the frame before this one.
  bool PreviousReflected() const { return PreviousReflected_; }

 private:
  /// Puts out whatever the beam had lit.
  virtual void Release() = 0;

  void OnUpdate() final {
    if (PreviousReflected_ && !CurrentReflection_) {
      Release();
      CurrentHitLight_ = nullptr;
    }
    PreviousReflected_ = std::exchange(CurrentReflection_, false);
  }

  Ref<ReflectedLight> CurrentHitLight_;
  bool PreviousReflected_ = false;
  bool CurrentReflection_ = false;
};

}  // namespace game

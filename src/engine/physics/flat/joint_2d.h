#pragma once

#include "engine/physics/flat/rigidbody_2d.h"

namespace engine {

/// Pins the Rigidbody2D of its object to another one, or to the world, where its anchor is when it starts;
/// both turn freely about the pin. Disabling the joint, or either object, cuts it.
class Joint2D : public Component {
 public:
  static void Describe(Fields<Joint2D>& fields);

  Ref<Rigidbody2D> ConnectedBody() const { return ConnectedBody_; }

 private:
  friend class FlatWorld;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Ref<Rigidbody2D> ConnectedBody_;
  Vector2 Anchor_;
  std::optional<Vector3> OtherAnchor_;  // in the connected object's space, or the world's; set at the start
};

}  // namespace engine

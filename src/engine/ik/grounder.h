#pragma once

#include <array>

#include "engine/ik/biped_ik.h"

namespace engine {

/// Fits an animation made for a flat floor to the real one: it raises or lowers each foot, tilts it with
/// the slope, and lowers the hips for the lower foot. It drives the `BipedIK` of its object.
class Grounder : public Component {
 public:
  static void Describe(Fields<Grounder>& fields);

  float Weight() const { return Weight_; }
  void SetWeight(float weight) { Weight_ = weight; }

 private:
  /// The floor under one foot, against the plane that the root stands on.
  struct Floor {
    float Height = 0;
    Vector3 Normal = Axis::Up;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return IKOrder::Grounder; }

  Floor Probe(Vector3 foot, float root_height) const;
  void Fit(Floor& floor, Vector3 foot, float root_height, IKEffector& effector) const;

  float Weight_ = 1;
  LayerMask Layers_ = LayerMask::Of({"Default"});
  float MaxStep_ = 0.3f;    ///< Metres above or below the root within which the floor is followed.
  float FootSpeed_ = 2.5f;  ///< Metres a second at which a foot follows a change of height.

  Ref<BipedIK> Biped_;
  std::array<Floor, 2> Floors_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

/// Turns a helper bone, such as a twist bone, by shares of another bone's rotation.
class SubBone : public engine::Component {
 public:
  enum class RotationAxis { None, X, Y, Z };

  /// What drives one of the helper bone's own axes.
  struct RotationParams {
    static void Describe(engine::Fields<RotationParams>& fields);

    RotationAxis TargetAxis = RotationAxis::None;
    float Weight = 0;  ///< -1..1; a negative one turns the other way.
  };

  static void Describe(engine::Fields<SubBone>& fields);

  /// Mirrors a rotation along x; its own inverse.
  static Quaternion CoordinateConversion(Quaternion q) { return {-q.w, -q.x, q.y, q.z}; }
  /// Not normalised.
  static Quaternion GetAxisRotate(RotationAxis apply_axis, float rotate_axis, float quaternion_w);
  static Quaternion CalcRotation(RotationAxis apply_axis, const RotationParams& params,
                                 Quaternion rotation_diff);

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::SubBones; }

  Ref<Object> TargetBone_;
  RotationParams RotateX_, RotateY_, RotateZ_;
  Quaternion InitialTargetBoneLocalRotation_, InitialSelfLocalRotation_;
};

/// Lists a model's sub bones.
class SubBoneManager : public engine::Component {
 public:
  static void Describe(engine::Fields<SubBoneManager>& fields) {
    fields.Add("SubBones", &SubBoneManager::SubBones);
  }

  std::vector<Ref<SubBone>> SubBones;
};

}  // namespace game

#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/body/springs/spring_collider.h"

namespace game {

/// A bone of hair or cloth that swings after the body. Its tip, at its child, is a point mass that is pulled
/// back towards the rest direction. The forces are metres per frame.
class SpringBone : public engine::Component {
 public:
  /// The world pose of the bone before this one, as the step has left it.
  using TransformCache = engine::Pose;

  static void Describe(engine::Fields<SpringBone>& fields);

  /// Returns to the rest rotation, standing still.
  void Reset();
  /// One frame; `weight` blends from the rest pose to the swing. `parent` moves on to this bone.
  void UpdateSpring(TransformCache& parent, float weight);
  std::span<const ParallelSpringBone::Shape> GetColliderShapes();

  int32_t HashTag() const { return HashTag_; }
  float SpringLength() const { return SpringLength_; }
  // The rest pose.
  Quaternion LocalRotation() const { return LocalRotation_; }
  Vector3 LocalPosition() const { return LocalPosition_; }

  /// Keeps the manager from overwriting the two forces.
  bool IsUseEachBoneForceSettings = false;
  float StiffnessForce = 0.01f;
  float DragForce = 0.4f;  ///< The share of its speed that the tip loses in a frame.
  Vector3 CurrTipPos, PrevTipPos;

 private:
  void OnCreate() override;
  void MoveTip(const engine::Pose& rest);

  Ref<Object> Child_;
  Vector3 BoneAxis_ = Axis::Left;  ///< Towards the child, in the bone's space.
  float Radius_ = 0.05f;
  Vector3 SpringForce_{0, -0.0001f, 0};
  std::vector<Ref<SpringCollider>> Colliders_;
  std::string BoneTag_;
  float Threshold_ = 0.01f;
  bool DebugGizmo_ = true, WireSphereGizmo_ = true;

  bool IsSetUp_ = false;
  float SpringLength_ = 0;
  Quaternion LocalRotation_;
  Vector3 LocalPosition_;
  int32_t HashTag_ = 0;
  std::vector<ParallelSpringBone::Shape> ColliderShapes_;
};

}  // namespace game

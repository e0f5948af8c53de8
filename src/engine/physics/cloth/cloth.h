#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class ClothSheet;
class SkinnedMeshRenderer;

/// What holds one vertex of a cloth. Metres.
struct ClothCoefficient {
  /// How far it may stray from its skinned position: 0 pins it, and the largest float frees it.
  float MaxDistance = 0;
  /// The room that it keeps from the cloth's colliders.
  float CollisionSphereDistance = 0;
};

/// One sphere, or two with the tapered capsule between them.
struct ClothSphereColliderPair {
  static void Describe(Fields<ClothSphereColliderPair>& fields);

  Ref<SphereCollider> First;
  Ref<SphereCollider> Second;
};

/// Lets the mesh of its object's SkinnedMeshRenderer hang and swing. It meets only the colliders that it
/// lists.
class Cloth : public Component {
 public:
  static void Describe(Fields<Cloth>& fields);
  Cloth();
  ~Cloth() override;

  /// One for each vertex of the mesh; empty without a mesh.
  std::span<const ClothCoefficient> Coefficients();
  /// A list of another length is refused with an error.
  void SetCoefficients(std::span<const ClothCoefficient> coefficients);

  const std::vector<Ref<CapsuleCollider>>& CapsuleColliders() const { return CapsuleColliders_; }
  void SetCapsuleColliders(std::vector<Ref<CapsuleCollider>> colliders) {
    CapsuleColliders_ = std::move(colliders);
  }
  const std::vector<ClothSphereColliderPair>& SphereColliders() const { return SphereColliders_; }
  void SetSphereColliders(std::vector<ClothSphereColliderPair> colliders) {
    SphereColliders_ = std::move(colliders);
  }

  /// Solver steps in a second of game time.
  float SolverFrequency() const { return SolverFrequency_; }
  void SetSolverFrequency(float frequency) { SolverFrequency_ = frequency; }

  /// Call it after a teleport: the cloth starts again from the skinned pose instead of being dragged there.
  void ClearTransformMotion() { WasTeleported_ = true; }

 private:
  /// Paints the maximum distances as a gradient between two points of the mesh.
  struct Gradient {
    static void Describe(Fields<Gradient>& fields);

    Vector3 From;
    Vector3 To;
    Curve Distances;  // by the fraction of the way
  };

  void OnEnable() override { WasTeleported_ = true; }
  void OnLateUpdate() override;
  void OnDisable() override;
  void Paint();
  void GatherObstacles();
  void Restart(std::span<const Vector3> skinned);

  Gradient Gradient_;
  float Thickness_ = 0.005f;
  float Damping_ = 1.5f;
  float BendingStiffness_ = 0.3f;
  float SolverFrequency_ = 120;
  std::vector<Ref<CapsuleCollider>> CapsuleColliders_;
  std::vector<ClothSphereColliderPair> SphereColliders_;

  Ref<SkinnedMeshRenderer> Renderer_;
  std::vector<ClothCoefficient> Coefficients_;
  std::unique_ptr<ClothSheet> Sheet_;
  bool WasTeleported_ = true;
};

}  // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh that morph targets and bones deform; with no bones it follows its object. The deforming is
/// done on the processor, once for both eyes and all the faces of a shadow, and only when it is drawn.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(Fields<SkinnedMeshRenderer>& fields);

  const std::shared_ptr<Mesh>& GetMesh() const { return Mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);
  /// In the order of the mesh's joints. What is bound to a missing bone follows the object.
  const std::vector<Ref<Object>>& Bones() const { return Bones_; }
  void SetBones(std::vector<Ref<Object>> bones);
  Ref<Object> RootBone() const { return RootBone_; }
  void SetRootBone(Ref<Object> bone) { RootBone_ = bone; }

  /// 0..1, by the target's place in the mesh. An index that the mesh lacks reads 0 and is not written.
  float MorphWeight(size_t index) const;
  void SetMorphWeight(size_t index, float weight);

  /// The vertices in the world as the bones pose them now; good until the next call or draw.
  std::span<const Vector3> SkinnedPositions();
  /// World positions, one per vertex, that are drawn in place of the skinned ones. Empty ends that.
  void SetSimulatedPositions(std::span<const Vector3> positions);

  const Mesh* Geometry(const Pose& viewer) override;

 protected:
  bool IsInWorldSpace() const override { return true; }
  Bounds GeometryBounds() const override;

 private:
  size_t MorphCount() const { return Mesh_ ? Mesh_->Data().MorphTargets.size() : 0; }
  bool IsSimulated() const {
    return !Simulated_.empty() && Simulated_.size() == Mesh_->Data().Positions.size();
  }
  bool IsBound(size_t joint) const;
  Matrix4 JointToWorld(size_t joint) const;
  /// Every joint's JointToWorld, worked out again only for those whose object has moved since.
  std::span<const Matrix4> JointMatrices() const;
  MeshData& Deform();
  /// False, with `posed` untouched, when no target has any weight.
  bool ApplyMorphs(MeshData& posed) const;
  /// `shape` is the mesh at rest, or `posed` itself.
  void ApplyBones(const MeshData& shape, MeshData& posed);

  std::shared_ptr<Mesh> Mesh_;
  std::vector<Ref<Object>> Bones_;
  Ref<Object> RootBone_;
  std::vector<float> MorphWeights_;  ///< Targets past its end have their default weights.
  std::vector<Vector3> Simulated_;
  // Culling asks for the bounds once for each camera and drawing needs the same matrices, so they are kept
  // with the PoseVersion of what each came from: its bone, or the renderer's object where the bone is gone.
  struct JointSource {
    bool IsKnown = false;
    bool IsBound = false;
    uint32_t Version = 0;
  };
  mutable std::vector<Matrix4> Joints_;
  mutable std::vector<JointSource> JointSources_;
  mutable const Mesh* JointsMesh_ = nullptr;
  Mesh Posed_;
  bool IsPosedFromMesh_ = false;  ///< `Posed_` has the mesh's triangles, colours and texture coordinates.
  bool IsMirrored_ = false;       ///< Those triangles have been turned round.
};

}  // namespace engine

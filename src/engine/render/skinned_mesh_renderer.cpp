#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

/// A mirroring transform turns the triangles inside out; this turns them back.
void CopyTriangles(const MeshData& rest, MeshData& posed, bool is_mirrored) {
  posed.Indices = rest.Indices;
  for (size_t i = 0; is_mirrored && i + 2 < posed.Indices.size(); i += 3) {
    std::swap(posed.Indices[i], posed.Indices[i + 1]);
  }
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
  fields.Add("mesh", &SkinnedMeshRenderer::Mesh_);
  fields.Add("bones", &SkinnedMeshRenderer::Bones_);
  fields.Add("rootBone", &SkinnedMeshRenderer::RootBone_);
  fields.Add("morphWeights", &SkinnedMeshRenderer::MorphWeights_);
  fields.Inherit<Renderer>();
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  Mesh_ = std::move(mesh);
  IsPosedFromMesh_ = false;
}

float SkinnedMeshRenderer::MorphWeight(size_t index) const {
  if (index >= MorphCount()) return 0;
  return index < MorphWeights_.size() ? MorphWeights_[index]
                                      : Mesh_->Data().MorphTargets[index].DefaultWeight;
}

void SkinnedMeshRenderer::SetMorphWeight(size_t index, float weight) {
  if (index >= MorphCount()) return;
  while (MorphWeights_.size() <= index) MorphWeights_.push_back(MorphWeight(MorphWeights_.size()));
  MorphWeights_[index] = weight;
}

std::span<const Vector3> SkinnedMeshRenderer::SkinnedPositions() {
  return Mesh_ ? Deform().Positions : std::span<const Vector3>();
}

void SkinnedMeshRenderer::SetSimulatedPositions(std::span<const Vector3> positions) {
  Simulated_.assign(positions.begin(), positions.end());
}

const Mesh* SkinnedMeshRenderer::Geometry(const Pose&) {
  if (!Mesh_) return nullptr;
  MeshData& posed = Deform();
  CopyTriangles(Mesh_->Data(), posed, glm::determinant(JointToWorld(0)) < 0);
  if (IsSimulated()) {
    posed.Positions = Simulated_;
    RecalculateNormals(posed);
  }
  return &Posed_;
}

Bounds SkinnedMeshRenderer::GeometryBounds() const {
  if (!Mesh_) return {Owner().Position(), {}};
  if (IsSimulated()) return Bounds::Around(Simulated_);
  std::optional<Bounds> sum;
  for (const auto& [joint, reach] : Mesh_->JointReaches()) {
    const Bounds moved = reach.Transformed(JointToWorld(joint));
    sum ? sum->Encapsulate(moved) : void(sum = moved);
  }
  return sum.value_or(Bounds{Owner().Position(), {}});
}

Matrix4 SkinnedMeshRenderer::JointToWorld(size_t joint) const {
  const bool is_bound = joint < Bones_.size() && Bones_[joint] && joint < Mesh_->BindPoses().size();
  return is_bound ? Bones_[joint]->LocalToWorld() * Mesh_->BindPoses()[joint] : Owner().LocalToWorld();
}

MeshData& SkinnedMeshRenderer::Deform() {
  const MeshData& rest = Mesh_->Data();
  MeshData& posed = Posed_.Edit();
  if (!std::exchange(IsPosedFromMesh_, true)) {
    posed.Uvs = rest.Uvs;
    posed.Colors = rest.Colors;
    posed.SubMeshes = rest.SubMeshes;
  }
  posed.Positions = rest.Positions;
  posed.Normals = rest.Normals;
  posed.Normals.resize(rest.Positions.size(), Axis::Back);
  ApplyMorphs(posed);
  ApplyBones(posed);
  return posed;
}

void SkinnedMeshRenderer::ApplyMorphs(MeshData& posed) const {
  for (size_t index = 0; index < MorphCount(); ++index) {
    const float weight = MorphWeight(index);
    if (weight == 0) continue;
    const MorphTarget& target = Mesh_->Data().MorphTargets[index];
    for (size_t i = 0; i < target.Positions.size(); ++i) posed.Positions[i] += target.Positions[i] * weight;
    for (size_t i = 0; i < target.Normals.size(); ++i) posed.Normals[i] += target.Normals[i] * weight;
  }
}

void SkinnedMeshRenderer::ApplyBones(MeshData& posed) {
  const MeshData& rest = Mesh_->Data();
  const bool is_skinned = Mesh_->IsSkinned();
  Joints_.resize(is_skinned ? Mesh_->BindPoses().size() : 1);
  for (size_t joint = 0; joint < Joints_.size(); ++joint) Joints_[joint] = JointToWorld(joint);

  for (size_t i = 0; i < posed.Positions.size(); ++i) {
    Matrix4 to_world = is_skinned ? Matrix4(0) : Joints_.front();
    for (int slot = 0; is_skinned && slot < 4; ++slot) {
      const float weight = rest.Weights[i][slot];
      if (weight > 0) to_world += Joints_[rest.Joints[i][slot]] * weight;
    }
    posed.Positions[i] = MultiplyPoint(to_world, posed.Positions[i]);
    posed.Normals[i] = MultiplyVector(to_world, posed.Normals[i]);
  }
}

}  // namespace engine

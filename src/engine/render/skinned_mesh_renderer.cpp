/*
 * Deforms a mesh on the processor in two steps: weighted morph targets are added to the rest
 * shape, then a blend of joint matrices carries each vertex into world space. Drawing and
 * SkinnedPositions both go through Deform, which writes into the one mesh Posed_. The bounds need
 * no posed vertices, only the joint matrices or the simulated positions. Those matrices are cached
 * in mutable members, so const methods refresh them too.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <cstring>

namespace engine {
namespace {

/// Four floats that the compiler works on at once. GLM's vectors take three times as long here.
using Lanes = float __attribute__((ext_vector_type(4)));

/// A matrix as skinning needs it.
struct Columns {
  Columns() = default;
  // Relies on GLM's layout: sixteen packed floats, column after column.
  explicit Columns(const Matrix4& matrix) { std::memcpy(Of, &matrix[0].x, sizeof Of); }

  void Add(const Columns& other, float weight) {
    for (size_t i = 0; i < std::size(Of); ++i) Of[i] += other.Of[i] * weight;
  }
  // Leaves out the fourth column, the translation, so it suits directions; Place adds it for
  // points.
  Lanes Turn(const Vector3& vector) const { return Of[0] * vector.x + Of[1] * vector.y + Of[2] * vector.z; }
  Lanes Place(const Vector3& point) const { return Turn(point) + Of[3]; }

  Lanes Of[4] = {};
};

// The size is that of the three-float vector, so the fourth lane is dropped.
void Store(Lanes lanes, Vector3& vector) { std::memcpy(&vector.x, &lanes, sizeof vector); }

Columns Blend(std::span<const Matrix4> matrices, const std::array<uint16_t, 4>& joints,
              const Vector4& weights) {
  // One full weight needs no sum; the other three slots are not even read.
  if (weights.x == 1) return Columns(matrices[joints[0]]);
  Columns sum;
  for (int slot = 0; slot < 4; ++slot) {
    // Weights are not divided by their sum, so they must add up to 1: with 0.5 and 0.25 the vertex
    // would land a quarter of the way towards the world's origin.
    if (weights[slot] > 0) sum.Add(Columns(matrices[joints[slot]]), weights[slot]);
  }
  return sum;
}

/// A mirroring transform turns the triangles inside out; this turns them back.
void TurnTriangles(MeshData& data) {
  // Swapping two corners reverses the winding: 0, 1, 2 becomes 1, 0, 2. A second pass restores the
  // order.
  for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) std::swap(data.Indices[i], data.Indices[i + 1]);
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
  // The cached matrices contain the old mesh's bind poses, and the pointer check in JointMatrices
  // would miss a new mesh that lies at a freed one's address.
  JointSources_.clear();
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Object>> bones) {
  Bones_ = std::move(bones);
  JointSources_.clear();  // a new bone could sit where an old one was, with the same version
}

float SkinnedMeshRenderer::MorphWeight(size_t index) const {
  if (index >= MorphCount()) return 0;
  return index < MorphWeights_.size() ? MorphWeights_[index]
                                      : Mesh_->Data().MorphTargets[index].DefaultWeight;
}

// A stored weight overrides the target's default, so the gap below the index is filled with
// defaults first. Setting target 2 on an empty list stores the defaults of 0, 1 and 2, then
// replaces the last.
void SkinnedMeshRenderer::SetMorphWeight(size_t index, float weight) {
  if (index >= MorphCount()) return;
  while (MorphWeights_.size() <= index) MorphWeights_.push_back(MorphWeight(MorphWeights_.size()));
  MorphWeights_[index] = weight;
}

// Deforms again on each call and ignores simulated positions, even if those were drawn last.
std::span<const Vector3> SkinnedMeshRenderer::SkinnedPositions() {
  return Mesh_ ? Deform().Positions : std::span<const Vector3>();
}

void SkinnedMeshRenderer::SetSimulatedPositions(std::span<const Vector3> positions) {
  Simulated_.assign(positions.begin(), positions.end());
}

const Mesh* SkinnedMeshRenderer::Geometry(const Pose&) {
  if (!Mesh_) return nullptr;
  MeshData& posed = Deform();
  // Deform has just refreshed Joints_, so this must follow it. The first joint decides for the
  // whole mesh: a scale of (-1, 1, 1) has the determinant -1.
  const bool is_mirrored = glm::determinant(Joints_.front()) < 0;
  // The indices stay turned between draws, so they are swapped only when the answer changes, not
  // on each mirrored draw.
  if (std::exchange(IsMirrored_, is_mirrored) != is_mirrored) TurnTriangles(posed);
  if (IsSimulated()) {
    posed.Positions = Simulated_;
    // The normals from the bones belong to the skinned positions, which have just been replaced.
    RecalculateNormals(posed);
  }
  return &Posed_;
}

Bounds SkinnedMeshRenderer::GeometryBounds() const {
  if (!Mesh_) return {Owner().Position(), {}};
  if (IsSimulated()) return Bounds::Around(Simulated_);
  std::optional<Bounds> sum;
  const std::span<const Matrix4> joints = JointMatrices();
  for (const auto& [joint, reach] : Mesh_->JointReaches()) {
    // In a skinned mesh, a joint without a bind pose has no cached matrix and follows the object.
    const Bounds moved = reach.Transformed(joint < joints.size() ? joints[joint] : JointToWorld(joint));
    // The first box starts the sum; starting from an empty box at the origin would stretch the
    // bounds to there.
    sum ? sum->Encapsulate(moved) : void(sum = moved);
  }
  return sum.value_or(Bounds{Owner().Position(), {}});
}

bool SkinnedMeshRenderer::IsBound(size_t joint) const {
  return joint < Bones_.size() && Bones_[joint] && joint < Mesh_->BindPoses().size();
}

Matrix4 SkinnedMeshRenderer::JointToWorld(size_t joint) const {
  // The bind pose applies first and takes a vertex from the mesh's space to the bone's; the bone
  // then takes it to the world.
  return IsBound(joint) ? Bones_[joint]->LocalToWorld() * Mesh_->BindPoses()[joint] : Owner().LocalToWorld();
}

std::span<const Matrix4> SkinnedMeshRenderer::JointMatrices() const {
  const size_t count = Mesh_->IsSkinned() ? Mesh_->BindPoses().size() : 1;
  // Fresh entries have IsKnown false, which forces every matrix to be worked out again.
  if (std::exchange(JointsMesh_, Mesh_.get()) != Mesh_.get() || JointSources_.size() != count)
    JointSources_.assign(count, {});
  Joints_.resize(count);
  for (size_t joint = 0; joint < count; ++joint) {
    const bool is_bound = IsBound(joint);
    // IsBound is kept beside the version because a joint that loses its bone switches to the
    // object, whose version may happen to be the same number.
    const JointSource source{true, is_bound, (is_bound ? *Bones_[joint] : Owner()).PoseVersion()};
    JointSource& known = JointSources_[joint];
    if (known.IsKnown && known.IsBound == source.IsBound && known.Version == source.Version) continue;
    known = source;
    Joints_[joint] = JointToWorld(joint);
  }
  return Joints_;
}

MeshData& SkinnedMeshRenderer::Deform() {
  const MeshData& rest = Mesh_->Data();
  MeshData& posed = Posed_.Edit();
  // Posing leaves these lists alone, apart from the turning of triangles, so one copy serves until
  // SetMesh.
  if (!std::exchange(IsPosedFromMesh_, true)) {
    posed.Uvs = rest.Uvs;
    posed.Colors = rest.Colors;
    posed.SubMeshes = rest.SubMeshes;
    posed.Indices = rest.Indices;
    // The indices just copied are in the mesh's own order.
    IsMirrored_ = false;
  }
  // With no active morph the bones read the rest shape directly, which saves copying it.
  ApplyBones(ApplyMorphs(posed) ? posed : rest, posed);
  return posed;
}

bool SkinnedMeshRenderer::ApplyMorphs(MeshData& posed) const {
  const MeshData& rest = Mesh_->Data();
  bool is_morphed = false;
  for (size_t index = 0; index < MorphCount(); ++index) {
    const float weight = MorphWeight(index);
    if (weight == 0) continue;
    if (!std::exchange(is_morphed, true)) {
      posed.Positions = rest.Positions;
      posed.Normals = rest.Normals;
      // Missing normals are filled in here, since the resize in ApplyBones would otherwise add
      // blank ones and its own fallback would not apply.
      posed.Normals.resize(rest.Positions.size(), Axis::Back);
    }
    const MorphTarget& target = rest.MorphTargets[index];
    // Targets hold offsets: a weight of 0.5 moves a vertex by half of its offset. A target's lists
    // must not be longer than the mesh's.
    for (size_t i = 0; i < target.Positions.size(); ++i) posed.Positions[i] += target.Positions[i] * weight;
    for (size_t i = 0; i < target.Normals.size(); ++i) posed.Normals[i] += target.Normals[i] * weight;
  }
  return is_morphed;
}

void SkinnedMeshRenderer::ApplyBones(const MeshData& shape, MeshData& posed) {
  const bool is_skinned = Mesh_->IsSkinned();
  // Both resizes come before the spans are taken, as they can move the storage.
  posed.Positions.resize(shape.Positions.size());
  posed.Normals.resize(shape.Positions.size());

  // Spans, so that the lists' addresses are not read again after every store.
  const std::span<const Matrix4> matrices = JointMatrices();
  const std::span joints = Mesh_->Data().Joints;
  const std::span weights = Mesh_->Data().Weights;
  const std::span positions = shape.Positions, normals = shape.Normals;
  const std::span posed_positions = posed.Positions, posed_normals = posed.Normals;
  for (size_t i = 0; i < positions.size(); ++i) {
    const Columns to_world = is_skinned ? Blend(matrices, joints[i], weights[i]) : Columns(matrices[0]);
    // Each vertex is read before it is written and no other is touched, so `shape` may be `posed`
    // itself.
    Store(to_world.Place(positions[i]), posed_positions[i]);
    Store(to_world.Turn(i < normals.size() ? normals[i] : Axis::Back), posed_normals[i]);
  }
}

}  // namespace engine

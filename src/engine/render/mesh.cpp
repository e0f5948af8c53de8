/*
 * Keeps triangle data that may be shared with others until the first Edit(), which gives the mesh
 * a copy of its own. Construction works out the box of the whole and the reach of each joint; an
 * edit drops the box, and GetBounds() measures again when next asked. The free functions at the
 * end work on bare data, such as Edit() returns.
 */
#include "engine/render/mesh.h"

#include "engine/render/primitives.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

using MeshAsset = detail::SharedAsset<Mesh>;

void ReadMesh(void* value, const Node& node, Reader& reader) {
  if (const auto primitive = EnumValue<Primitive>(node.Text)) {
    detail::At<MeshAsset::Pointer>(value) = GetPrimitive(*primitive);
  } else {
    MeshAsset::Read(value, node, reader);
  }
}

}  // namespace

const ValueType ValueTraits<std::shared_ptr<Mesh>>::Type{MeshAsset::Type.Name, ReadMesh,
                                                         MeshAsset::Type.Copy};

Mesh::Mesh() : Mesh(std::make_shared<MeshData>()) {}

Mesh::Mesh(std::shared_ptr<const MeshData> data, std::vector<Matrix4> bind_poses)
    : Data_(std::move(data)), BindPoses_(std::move(bind_poses)), Bounds_(Bounds::Around(Data_->Positions)) {
  for (size_t i = 0; i < Data_->Positions.size(); ++i) {
    Bounds reach{Data_->Positions[i], {}};
    // Adding up the sizes of the offsets covers any mix of morphs with weights from -1 to 1:
    // offsets of 0.1 and -0.2 give 0.3 to either side.
    for (const MorphTarget& target : Data_->MorphTargets) reach.Extents += glm::abs(target.Positions[i]);
    const auto add_to = [&](size_t joint) {
      JointReaches_.try_emplace(joint, reach).first->second.Encapsulate(reach);
    };
    if (!IsSkinned()) add_to(0);
    for (int slot = 0; IsSkinned() && slot < 4; ++slot) {
      // A slot without weight still holds some joint number, whose box must not grow for it.
      if (Data_->Weights[i][slot] > 0) add_to(Data_->Joints[i][slot]);
    }
  }
}

MeshData& Mesh::Edit() {
  if (!Edited_) Data_ = Edited_ = std::make_shared<MeshData>(*Data_);
  // Dropped before the caller writes, so asking for the bounds between Edit() and the writes would
  // keep a box of the old data.
  Bounds_.reset();
  Revision_.Advance();
  return *Edited_;
}

const Bounds& Mesh::GetBounds() const {
  if (!Bounds_) Bounds_ = Bounds::Around(Data_->Positions);
  return *Bounds_;
}

SubMesh Mesh::GetSubMesh(size_t index) const {
  if (Data_->SubMeshes.empty()) return {.IndexCount = static_cast<uint32_t>(Data_->Indices.size())};
  return Data_->SubMeshes[index];
}

void Clear(MeshData& data) {
  const auto clear = [](auto&... lists) { (lists.clear(), ...); };
  clear(data.Positions, data.Normals, data.Uvs, data.Colors, data.Joints, data.Weights, data.Indices,
        data.SubMeshes, data.MorphTargets);
}

void CloseQuad(MeshData& data) {
  // Needs at least four vertices. With 8 of them first is 4, and the triangles are 4, 5, 6 and 4,
  // 6, 7.
  const auto first = static_cast<uint32_t>(data.Positions.size() - 4);
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.Indices.push_back(first + corner);
}

void RecalculateNormals(MeshData& data) {
  data.Normals.assign(data.Positions.size(), Vector3());
  for (size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
    const auto corners = std::span(data.Indices).subspan(i, 3);
    const Vector3 origin = data.Positions[corners[0]];
    const Vector3 normal = Cross(data.Positions[corners[1]] - origin, data.Positions[corners[2]] - origin);
    // The cross product is as long as twice the triangle's area, so larger triangles weigh more in
    // the sum.
    for (const uint32_t corner : corners) data.Normals[corner] += normal;
  }
  // Not Normalized(): the sums are areas, which for small triangles lie below its threshold.
  for (Vector3& normal : data.Normals) normal /= std::max(Length(normal), 1e-15f);
}

}  // namespace engine

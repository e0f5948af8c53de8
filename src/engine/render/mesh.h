#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/model.h"
#include "engine/core/bounds.h"
#include "engine/render/revision.h"
#include "engine/scene/asset.h"
#include "engine/scene/value_type.h"

namespace engine {

/// Triangles to draw. Content names a primitive ("Cube") or a mesh of a model ("Models/Chair.glb#Seat").
class Mesh : public Asset {
 public:
  /// An empty mesh, to be filled through Edit().
  Mesh();
  explicit Mesh(std::shared_ptr<const MeshData> data, std::vector<Matrix4> bind_poses = {});
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return *Data_; }
  /// Marks the mesh as changed; write to the result at once. Refilling it reuses its memory.
  MeshData& Edit();
  /// For each joint, from the mesh's space to the bone's.
  const std::vector<Matrix4>& BindPoses() const { return BindPoses_; }
  bool IsSkinned() const { return !BindPoses_.empty() && !Data_->Weights.empty(); }
  const Bounds& GetBounds() const;
  /// For each joint that moves any, the box around its vertices under every morph. Without a skin, all are
  /// joint 0's. As of construction: an edit leaves it as it is.
  const std::map<size_t, Bounds>& JointReaches() const { return JointReaches_; }

  /// A mesh that lists no parts is one part.
  size_t SubMeshCount() const { return std::max<size_t>(Data_->SubMeshes.size(), 1); }
  SubMesh GetSubMesh(size_t index) const;
  const Revision& GetRevision() const { return Revision_; }

 private:
  std::shared_ptr<const MeshData> Data_;
  std::shared_ptr<MeshData> Edited_;  ///< The same as `Data_` once the mesh has been edited.
  std::vector<Matrix4> BindPoses_;
  std::map<size_t, Bounds> JointReaches_;
  mutable std::optional<Bounds> Bounds_;
  Revision Revision_;
};

/// Lets content name the primitives, which have no files.
template <>
struct ValueTraits<std::shared_ptr<Mesh>> {
  static const ValueType Type;
};

/// Empties every list and keeps the memory.
void Clear(MeshData& data);

/// Joins the last four vertices, which run clockwise as seen from the front.
void CloseQuad(MeshData& data);

/// Gives each vertex the mean normal of the triangles that use it.
void RecalculateNormals(MeshData& data);

}  // namespace engine

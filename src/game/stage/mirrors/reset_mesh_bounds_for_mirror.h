#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// Enlarges the bounds of the renderer beside it. A mirror shows only what the camera has not culled, so
/// whatever is behind the viewer needs this.
class ResetMeshBoundsForMirror : public engine::Component {
 public:
  enum class MeshType { None, Mesh, SkinnedMesh };

  static void Describe(engine::Fields<ResetMeshBoundsForMirror>& fields) {
    fields.Add("_Scale", &ResetMeshBoundsForMirror::Scale_)
        .Note("half the edge of the bounds, in local units");
  }

  void SetBoundsSize(float bounds_size) { Scale_ = bounds_size; }

 private:
  void OnStart() override {
    SkinnedMesh_ = Owner().GetComponent<engine::SkinnedMeshRenderer>();
    Mesh_ = Owner().GetComponent<engine::MeshRenderer>();
    Type_ = SkinnedMesh_ ? MeshType::SkinnedMesh : Mesh_ ? MeshType::Mesh : MeshType::None;
  }

  void OnLateUpdate() override {
    if (Type_ == MeshType::SkinnedMesh) Enlarge(SkinnedMesh_);
    if (Type_ == MeshType::Mesh) Enlarge(Mesh_);
  }

  void Enlarge(const Ref<engine::Renderer>& renderer) const {
    if (renderer) renderer->SetLocalBounds({renderer->LocalBounds().Center, Vector3(Scale_)});
  }

  float Scale_ = 5;
  Ref<engine::MeshRenderer> Mesh_;
  Ref<engine::SkinnedMeshRenderer> SkinnedMesh_;
  MeshType Type_ = MeshType::None;
};

/// The same for the PC headsets; in this build it does nothing.
class ResetMeshBoundsForWindowsMR : public engine::Component {
 public:
  static void Describe(engine::Fields<ResetMeshBoundsForWindowsMR>& fields) {
    fields.Add("_Scale", &ResetMeshBoundsForWindowsMR::Scale_);
  }

 private:
  float Scale_ = 5;
};

}  // namespace game
